// runChild: starts a program, collects its standard output and times it from start to exit.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ChildResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;  // -1 when it did not exit normally
    std::string output;
    double startedAt = 0;  // monotonic seconds just before the start
    double seconds = 0;    // from the start to the exit
};

// Runs `arguments` (the program first) and waits at most `timeoutSeconds`; a program that runs
// longer is killed. Every argument "{start}" is replaced with the start moment on the monotonic
// clock, in seconds. With `discardOutput`, its output goes to /dev/null instead.
ChildResult runChild(std::vector<std::string> arguments, double timeoutSeconds,
                     bool discardOutput = false);

// The folder this program was started from.
std::string ownDirectory();

}  // namespace bench
