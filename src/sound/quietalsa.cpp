// quietAlsa: snd_lib_error_set_handler, looked up in the ALSA library already loaded.
#include "sound/quietalsa.h"

#include <dlfcn.h>

namespace sound {

namespace {

// ALSA's error handler and its setter, as asoundlib.h declares them; the program does not build
// against ALSA, which only SDL uses.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsa() {
    // RTLD_NOLOAD: only the copy SDL loaded, never a new one.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    if (auto set =
            reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&dropAlsaError);
    }
    dlclose(alsa);
}

}  // namespace sound
