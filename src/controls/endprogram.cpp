// endProgram: hooks first, then an immediate exit.
#include "controls/endprogram.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace controls {

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> registered;
    return registered;
}
}  // namespace

void atEndProgram(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

void endProgram(int code) {
    for (auto it = hooks().rbegin(); it != hooks().rend(); ++it) {
        (*it)();
    }
    std::fflush(nullptr);
    // _Exit skips static destructors and atexit handlers: the program may be ending from inside
    // a nested event wait, where unwinding the stack would run the rest of a game.
    std::_Exit(code);
}

}  // namespace controls
