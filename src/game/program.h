// Program: everything one run of Vantry is made of, assembled in one place for main() and for
// the benchmarks and tests that start the game exactly as main() does.
#pragma once

#include <thread>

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
    // Shows the main window maximized, as the game opens, and loads its fonts while the window
    // system maps it.
    void show();

private:
    // Installs the font stand-ins, then reads the system's font list on a thread of its own.
    // Declared first, since the window's fonts need both. Reading fontconfig's configuration and
    // font list is a third of the start-up's work; left to the first paint it would come after
    // the window is built and mapped, on the same thread, while here it runs meanwhile. The
    // thread is joined when the program ends.
    struct Fonts {
        Fonts();
        std::jthread listLoader;
    };

    Fonts fonts_;
    rules::ClockRandomSource random_;
    sound::SdlWaveOut device_;
    QtSoundUi soundUi_;
    sound::WaveSound sound_;
    FrmKeno window_;
};

}  // namespace game
