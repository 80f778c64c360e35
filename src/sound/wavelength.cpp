// playingTimeOf: the walk of LoadWave up to the samples, then their count instead of their bytes.
#include "sound/wavelength.h"

#include <algorithm>

#include "sound/rifffile.h"
#include "sound/wavechunks.h"

namespace sound {

// The size is tested first: && skips the cast for a count over 256 MiB, so narrowing to 32 bits
// never drops bits and makes a huge sound look short. A sound exactly at either limit still
// passes.
bool withinLimits(const PcmWaveFormat& format, std::uint64_t bytes) {
    return bytes <= kMaxSampleBytes &&
           playingTime(format, static_cast<std::uint32_t>(bytes)) <= kMaxPlayingTime;
}

std::optional<std::chrono::nanoseconds> playingTimeOf(const std::string& path) {
    RiffFile file;
    if (!file.open(path)) {
        return std::nullopt;
    }
    PcmWaveFormat format;
    ChunkInfo data;
    // No device is asked here, so the format is accepted whatever it is.
    const bool found =
        !findSamples(file, format, data, [](const PcmWaveFormat&) { return true; }).has_value();
    // A failed walk counts as 0 bytes, refused below; a chunk declaring 4 GiB with 1000 bytes
    // present counts as 1000.
    const std::uint64_t bytes = found ? std::min<std::uint64_t>(data.cksize, file.readable()) : 0;
    file.close();
    if (bytes == 0 || !withinLimits(format, bytes)) {
        return std::nullopt;
    }
    const std::chrono::nanoseconds length = playingTime(format, static_cast<std::uint32_t>(bytes));
    if (length <= std::chrono::nanoseconds::zero()) {
        return std::nullopt;
    }
    return length;
}

}  // namespace sound
