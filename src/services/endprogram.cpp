// endProgram: hooks first, then an immediate exit.
#include "services/endprogram.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace services {

namespace {
// Every hook alive, in the order registered; all are made and run on the window thread.
std::vector<const EndProgramHook*>& hooks() {
    static std::vector<const EndProgramHook*> registered;
    return registered;
}
}  // namespace

EndProgramHook::EndProgramHook(std::function<void()> work) : work_(std::move(work)) {
    hooks().push_back(this);
}

EndProgramHook::~EndProgramHook() {
    std::erase(hooks(), this);
}

void endProgram(int code) {
    for (auto it = hooks().rbegin(); it != hooks().rend(); ++it) {
        (*it)->work_();
    }
    std::fflush(nullptr);
    // _Exit skips static destructors and atexit handlers: the program may be ending from inside
    // a nested event wait, where unwinding the stack would run the rest of a game.
    std::_Exit(code);
}

}  // namespace services
