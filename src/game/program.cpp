// Program: the parts of a run, built in the order they depend on one another.
#include "game/program.h"

#include <QFontDatabase>

#include "controls/focusring.h"
#include "controls/fonts.h"

namespace game {

Program::Look::Look() {
    controls::installFocusRing();
}

Program::Fonts::Fonts() {
    // Adding a stand-in that is already there changes nothing.
    controls::installFontSubstitutes();
    // The font database is thread-safe; the first call fills it, later ones wait for it.
    listLoader = std::jthread([] { QFontDatabase::families(); });
}

Program::Program(rules::RandomSource& random, sound::WaveOut& device,
                 services::PlayerSettings& settings, records::RecordsStore& records)
    : sounds_(device, soundUi_),
      window_(random, sounds_, settings, records),
      silenceFirst_([&device] { device.shutdownNow(); }) {
    window_.setSoundOn(settings.soundOn(), false);
    window_.showAtZoom(settings.zoomPercent(), false);
}

void Program::show() {
    window_.showMaximized();
    controls::loadFontsOf(window_);
}

}  // namespace game
