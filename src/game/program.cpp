// Program: the parts of a run, built in the order they depend on one another.
#include "game/program.h"

#include "controls/endprogram.h"
#include "controls/fonts.h"

namespace game {

Program::FontSubstitutes::FontSubstitutes() { controls::installFontSubstitutes(); }

Program::Program() : sound_(device_, soundUi_), window_(random_, sound_) {
    controls::atEndProgram([this] { device_.shutdownNow(); });
}

}  // namespace game
