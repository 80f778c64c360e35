// Ending the program at once, from anywhere, even deep inside a running game.
#pragma once

#include <functional>

namespace controls {

// Registers work that must happen before the process ends (silencing the sound output).
void atEndProgram(std::function<void()> hook);

// Runs the registered hooks, then ends the process with `code` at once: no further handler
// runs, nothing unwinds, nothing is saved. The game keeps no state between runs.
[[noreturn]] void endProgram(int code);

}  // namespace controls
