// Program: the parts of a run, built in the order they depend on one another.
#include "game/program.h"

#include <QFontDatabase>

#include "controls/endprogram.h"
#include "controls/fonts.h"

namespace game {

Program::Fonts::Fonts() {
    controls::installFontSubstitutes();
    // The font database is thread-safe; the first call fills it, later ones wait for it.
    listLoader = std::jthread([] { QFontDatabase::families(); });
}

Program::Program() : sound_(device_, soundUi_), window_(random_, sound_) {
    controls::atEndProgram([this] { device_.shutdownNow(); });
}

void Program::show() {
    window_.showMaximized();
    controls::loadFontsOf(window_);
}

}  // namespace game
