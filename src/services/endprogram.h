// Ending the program at once, from anywhere, even deep inside a running game.
#pragma once

#include <functional>

namespace services {

// Runs the registered hooks, the latest first, then ends the process with `code` at once: no
// further handler runs, nothing unwinds, nothing is saved. The game keeps no state between runs.
[[noreturn]] void endProgram(int code);

// Work that must happen before the process ends (silencing the sound output), registered for as
// long as this object lives: a part of the program that is gone leaves nothing behind to run, and
// a process that builds the game many times (the tests) holds each one's work only while it lives.
class EndProgramHook {
public:
    explicit EndProgramHook(std::function<void()> work);
    ~EndProgramHook();
    EndProgramHook(const EndProgramHook&) = delete;
    EndProgramHook& operator=(const EndProgramHook&) = delete;

private:
    friend void endProgram(int code);
    std::function<void()> work_;
};

}  // namespace services
