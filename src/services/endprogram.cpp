// endProgram: hooks first, then an immediate exit.
#include "services/endprogram.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// A build with AddressSanitizer (GCC's macro, or clang's feature test) checks for leaks on the way
// out; other builds are unchanged.
#if defined(__SANITIZE_ADDRESS__)
#define VANTRY_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTRY_LEAK_CHECK 1
#endif
#endif
#ifdef VANTRY_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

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
#ifdef VANTRY_LEAK_CHECK
    // _Exit below skips the leak check that a normal exit runs: it runs here, while everything
    // the program still uses is reachable, and ends the process with its own failure status when
    // memory was lost.
    __lsan_do_leak_check();
#endif
    // _Exit skips static destructors and atexit handlers: the program may be ending from inside
    // a nested event wait, where unwinding the stack would run the rest of a game.
    std::_Exit(code);
}

}  // namespace services
