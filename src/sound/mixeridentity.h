// MixerIdentity: how the desktop's sound mixer names the game's sound, so a player can find it.
#pragma once

namespace sound {

// The application as the mixer lists it, and the icon beside it: the desktop entry's own icon.
inline constexpr const char* kMixerApplicationName = "Vantry";
inline constexpr const char* kMixerIconName = "io.github.vantry.Vantry";
// The stream's name and its role, by which the sound server may also treat it as a game's. The
// role is spelt as each server's own list of roles has it: PipeWire's "Game", PulseAudio's "game"
// (PipeWire's Pulse server turns the one into the other both ways).
inline constexpr const char* kMixerStreamName = "Game sound effects";
inline constexpr const char* kMixerStreamRole = "Game";
inline constexpr const char* kMixerPulseStreamRole = "game";

// The wave device names the application, the stream and (for PipeWire) its role through SDL,
// which has no way to pass an icon, and whose PulseAudio output leaves the role out. What SDL
// leaves out comes from the process's environment, where each client library looks for it:
// - PulseAudio's (which PipeWire's Pulse server also serves) adds the properties named by
//   PULSE_PROP_* variables to its connection, and the server to every stream of it: the icon and
//   the role;
// - PipeWire's adds the properties of the JSON object in PIPEWIRE_PROPS to every stream, over the
//   stream's own: the icon.
// Sets those variables, each unless the user has set it. The environment may only be changed
// while no other thread reads it: call this first thing in main(), before any thread starts.
void setMixerEnvironment();

}  // namespace sound
