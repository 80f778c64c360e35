// SdlLibrary: the SDL2 functions the wave device calls, from the library loaded at the first sound.
#pragma once

#include <SDL.h>

namespace sound {

// Linking SDL2 would load it, and the thirty-odd libraries it needs (PulseAudio, ALSA, Wayland,
// sound file codecs), at every start of the program: a sixth of the time to the first frame and
// 2.5 MiB of memory, for sounds that come only with the first game. So the program does not link
// it; the wave device loads it when it first opens.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_GetError) GetError;

    // Loads the library on the first call, from any thread; null when it, or any of the
    // functions above, cannot be found. The library stays loaded until the program ends.
    static const SdlLibrary* get();
};

}  // namespace sound
