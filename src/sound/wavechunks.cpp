// findSamples: the parent, fmt and data chunks in the order a wave file holds them.
#include "sound/wavechunks.h"

#include <algorithm>
#include <span>

#include "sound/rifffile.h"

namespace sound {

std::optional<WaveFailure> findSamples(RiffFile& file, PcmWaveFormat& format, ChunkInfo& data,
                                       const std::function<bool(const PcmWaveFormat&)>& accepts) {
    ChunkInfo riff{};
    riff.fccType = fourCC("WAVE");
    if (file.descend(riff, nullptr, RiffFile::Find::Riff) != RiffResult::Ok) {
        return WaveFailure{"Couldn't find WAVE parent chunk.", kRiffFileError};
    }
    data = ChunkInfo{};
    data.ckid = fourCC("fmt ");
    if (file.descend(data, &riff, RiffFile::Find::Chunk) != RiffResult::Ok) {
        return WaveFailure{"Couldn't find fmt chunk.", kRiffFileError};
    }
    // A shorter fmt chunk leaves the rest of the record zero, not holding bytes of an earlier
    // file, so that a file is judged alike whatever was played before it.
    format = PcmWaveFormat{};
    const std::size_t formatBytes = std::min<std::size_t>(data.cksize, format.bytes.size());
    if (file.read(std::span(format.bytes).first(formatBytes)) <= 0) {
        return WaveFailure{"Couldn't read wave format record.", kRiffFileError};
    }
    if (!accepts(format)) {
        return WaveFailure{"Format not supported by Wave device.", kWaveDataError};
    }
    if (file.ascend(data) != RiffResult::Ok) {
        return WaveFailure{"Couldn't ascend from fmt chunk.", kRiffFileError};
    }
    data.ckid = fourCC("data");
    if (file.descend(data, &riff, RiffFile::Find::Chunk) != RiffResult::Ok) {
        return WaveFailure{"Couldn't find data chunk.", kRiffFileError};
    }
    return std::nullopt;
}

}  // namespace sound
