// Program: everything one run of Vantry is made of, assembled in one place for main() and for
// the tests, the monkey test and the benchmarks, which build the game exactly as main() does.
#pragma once

#include <thread>

#include "game/frmkeno.h"
#include "game/qtsoundui.h"
#include "records/recordsstore.h"
#include "rules/randomsource.h"
#include "services/endprogram.h"
#include "services/playersettings.h"
#include "sound/soundeffects.h"
#include "sound/waveout.h"

namespace game {

class Program {
public:
    // Needs the application object. Installs the font stand-ins, builds the sound module over
    // `device` (SDL's device starts only at the first sound), with sound on or off as `settings`
    // keep it, and the main window drawing from `random`, its load handler run, at the zoom
    // `settings` keep (as far as its screen takes it), not yet shown; ending the program at once
    // silences `device` first.
    // The four seams are the caller's and must outlive the program: main() hands in the clock's
    // source, SDL's device, the player's own settings and records (ShippedProgram), the tests
    // and benchmarks their own. Many programs may live in one process, one after another or side
    // by side.
    Program(rules::RandomSource& random, sound::WaveOut& device, services::PlayerSettings& settings,
            records::RecordsStore& records);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    FrmKeno& window() { return window_; }
    sound::WaveSound& sound() { return sounds_.waveSound(); }
    sound::SoundEffects& soundEffects() { return sounds_; }
    // Shows the main window maximized, as the game opens, and loads its fonts while the window
    // system maps it.
    void show();

private:
    // Installs the font stand-ins, then reads the system's font list on a thread of its own.
    // Declared first, since the window's fonts need both. Reading fontconfig's configuration and
    // font list is a third of the start-up's work; left to the first paint it would come after
    // the window is built and mapped, on the same thread, while here it runs meanwhile. The
    // thread is joined when the program ends. A later program in the same process finds the
    // stand-ins in place and the list read, so both steps cost it next to nothing.
    struct Fonts {
        Fonts();
        std::jthread listLoader;
    };

    // The program's style, set before any window is built: the application's own, with a focus
    // ring on push buttons that shows as clearly as the cells' (controls/focusring.h).
    struct Look {
        Look();
    };

    Look look_;
    Fonts fonts_;
    QtSoundUi soundUi_;
    sound::SoundEffects sounds_;
    FrmKeno window_;
    // Declared last, so that it is gone before the parts it silences.
    services::EndProgramHook silenceFirst_;
};

}  // namespace game
