// Program: everything one run of Vantry is made of, assembled in one place for main() and for
// the benchmarks and tests that start the game exactly as main() does.
#pragma once

#include "game/frmkeno.h"
#include "game/qtsoundui.h"
#include "game/rules/clockrandomsource.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"

namespace game {

class Program {
public:
    // Needs the application object. Installs the font stand-ins, builds the sound output (SDL
    // starts only at the first sound) and the main window, its load handler run, not yet shown;
    // ending the program at once silences the sound output first.
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    FrmKeno& window() { return window_; }

private:
    // Installs the font stand-ins; declared first, since the window's fonts need them.
    struct FontSubstitutes {
        FontSubstitutes();
    };

    FontSubstitutes fonts_;
    rules::ClockRandomSource random_;
    sound::SdlWaveOut device_;
    QtSoundUi soundUi_;
    sound::WaveSound sound_;
    FrmKeno window_;
};

}  // namespace game
