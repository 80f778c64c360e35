// ShippedProgram: the game as it ships, one run of Program on the clock's random source, SDL's
// wave output and the player's settings; main() builds it, and so do the tests and benchmarks
// that run the shipped game.
#pragma once

#include "game/program.h"
#include "rules/clockrandomsource.h"
#include "sound/sdlwaveout.h"

namespace game {

// The two seams are declared before the program, so that they outlive it.
struct ShippedProgram {
    rules::ClockRandomSource random;
    sound::SdlWaveOut device;
    services::PlayerSettings settings{services::PlayerSettings::userFolder()};
    Program program{random, device, settings};
};

}  // namespace game
