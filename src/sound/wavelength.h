// How long a sound plays, the two limits a sound must keep, and a file's length read from its
// headers alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "sound/pcmwaveformat.h"

namespace sound {

// The game waits for each sound to end before it goes on, so a sound must stay short enough to
// wait for and small enough to hold. A sound over either limit is refused before its samples are
// loaded, as a data chunk that cannot be read: loading it would hold the game for seconds and
// take as much memory, and the game would then wait for it to be heard to its end, hours or days
// later, before the next ball drops.
// 256 MiB of samples: about 25 minutes of CD-quality stereo, five times the longest sound anyone
// has been seen to use with the game.
inline constexpr std::size_t kMaxSampleBytes = std::size_t{256} << 20;
// 25 minutes, whatever the format: a small file at a low rate can last as long as a big one
// (200 MiB at 1001 Hz of 8-bit mono would play for 58 hours).
inline constexpr std::chrono::minutes kMaxPlayingTime{25};

// Whether `bytes` sample bytes of `format` keep both limits.
bool withinLimits(const PcmWaveFormat& format, std::uint64_t bytes);

// How long the wave file at `path` (a path of this system) plays, from its format record and the
// bytes its data chunk really holds; the samples are not read. Nothing for a file that cannot be
// read as far as its samples, one with no samples or no frame size or rate, and one beyond the
// limits above: the game would refuse to play it.
std::optional<std::chrono::nanoseconds> playingTimeOf(const std::string& path);

}  // namespace sound
