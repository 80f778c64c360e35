// SdlLibrary: dlopen of SDL2 by its soname and dlsym of each function.
#include "sound/sdllibrary.h"

#include <dlfcn.h>

#include <optional>

namespace sound {

namespace {

constexpr const char* kSoname = "libSDL2-2.0.so.0";

// Function is deduced from the struct member passed in, so the cast takes its type from SDL's own
// declaration; the name string must match that member, which the compiler cannot check.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlLibrary> load() {
    // RTLD_NOW binds the library's functions here, so an unresolvable one gives null now instead
    // of ending the program at a later call.
    void* library = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    SdlLibrary sdl{};
    // A function added to SdlLibrary needs its own line here, or its pointer stays null in a table
    // reported as complete.
    if (find(library, "SDL_SetHint", sdl.SetHint) &&
        find(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
        find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
        find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
        find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
        find(library, "SDL_GetAudioDeviceStatus", sdl.GetAudioDeviceStatus) &&
        find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
        find(library, "SDL_LockAudioDevice", sdl.LockAudioDevice) &&
        find(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice) &&
        find(library, "SDL_GetCurrentAudioDriver", sdl.GetCurrentAudioDriver) &&
        find(library, "SDL_GetError", sdl.GetError)) {
        return sdl;
    }
    dlclose(library);
    return std::nullopt;
}

}  // namespace

const SdlLibrary* SdlLibrary::get() {
    // Runs load() once, with concurrent first callers waiting for it; a failure is kept too, so
    // later calls return null without another try.
    static const std::optional<SdlLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace sound
