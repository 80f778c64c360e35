// MixerIdentity: how the desktop's sound mixer names the game's sound, so a player can find it.
#pragma once

namespace sound {

// The application as the mixer lists it, and the icon beside it: the desktop entry's own icon.
inline constexpr const char* kMixerApplicationName = "Vantry";
inline constexpr const char* kMixerIconName = "io.github.vantry.Vantry";
// The stream's name and its role, by which the sound server may also treat it as a game's.
inline constexpr const char* kMixerStreamName = "Game sound effects";
inline constexpr const char* kMixerStreamRole = "game";

// The wave device names the application and the stream through SDL, which has no way to pass an
// icon, and whose PulseAudio output (unlike its PipeWire one) leaves the role out. The PulseAudio
// client library (which PipeWire's Pulse server also serves) adds the properties named by
// PULSE_PROP_* variables of the process's environment to its connection, and the server to every
// stream of it: sets those two, each unless the user has set it. The environment may only be
// changed while no other thread reads it: call this first thing in main(), before any thread
// starts.
void setMixerEnvironment();

}  // namespace sound
