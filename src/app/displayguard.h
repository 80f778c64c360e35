// DisplayGuard: a program whose window system Qt cannot start (no display to show its window on,
// or a platform plugin that is not there) ends with one line saying so, instead of Qt's abort.
#pragma once

#include "app/commandline.h"

namespace app {

// While it lives, Qt's messages are held back: QApplication, failing to start any platform
// plugin, writes a few lines about its plugins, advises reinstalling the program and aborts,
// which dumps core. Instead the guard prints one line (explainStartFailure: the plugins asked for
// that are not installed, with those that are, or the displays that could not be reached) and
// ends the program with its exit status. When the guard goes, the messages held back are passed
// on as they came. Build it just before QApplication, from the command line QApplication gets,
// and let it go right after.
class DisplayGuard {
public:
    explicit DisplayGuard(const CommandLine& commandLine);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace app
