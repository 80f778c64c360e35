// ShippedProgram: the game as it ships, one run of Program on the clock's random source, SDL's
// wave output, the player's settings and the player's records; main() builds it, and so do the
// tests and benchmarks that run the shipped game.
#pragma once

#include "game/program.h"
#include "records/recordsstore.h"
#include "rules/clockrandomsource.h"
#include "sound/sdlwaveout.h"

namespace game {

// The seams are declared before the program, so that they outlive it.
struct ShippedProgram {
    rules::ClockRandomSource random;
    sound::SdlWaveOut device;
    services::PlayerSettings settings{services::PlayerSettings::userFolder()};
    records::RecordsStore records{records::RecordsStore::userFile(), services::warnOnTerminal,
                                  records::RecordsStore::Opening::AtFirstUse};
    Program program{random, device, settings, records};
};

}  // namespace game
