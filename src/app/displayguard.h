// DisplayGuard: a program started with no display to show its window on ends with one line
// saying so, instead of Qt's abort.
#pragma once

#include <span>

namespace app {

// While it lives, Qt's messages are held back: QApplication, failing to reach a display, writes
// a few lines about its platform plugins, advises reinstalling the program and aborts, which
// dumps core. Instead the guard prints one line naming the display that could not be reached and
// ends the program with exit status 1. When the guard goes, the messages held back are passed on
// as they came. Build it just before QApplication, with the same arguments, and let it go right
// after.
class DisplayGuard {
public:
    explicit DisplayGuard(std::span<const char* const> arguments);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace app
