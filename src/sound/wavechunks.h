// findSamples: the walk through a RIFF WAVE file from its start to its samples, failing at a step.
#pragma once

#include <functional>
#include <optional>

#include "sound/chunkinfo.h"
#include "sound/pcmwaveformat.h"

namespace sound {

class RiffFile;

// A step of the walk that failed, with the words and the title that tell the player so.
struct WaveFailure {
    const char* text;
    const char* title;
};

inline constexpr const char* kRiffFileError = "RIFF File Error";
inline constexpr const char* kWaveDataError = "Wave Data Error";

// From the start of `file`: finds the WAVE parent chunk and its fmt chunk, reads the format
// record into `format` (a longer fmt chunk gives only the record's 16 bytes; a shorter one leaves
// the rest of the record zero), asks `accepts` whether the format can be played, leaves the fmt
// chunk and finds the data chunk behind it, into `data`. On success the file stands at the first
// sample. Otherwise returns the first step that failed; the later steps have not run.
std::optional<WaveFailure> findSamples(RiffFile& file, PcmWaveFormat& format, ChunkInfo& data,
                                       const std::function<bool(const PcmWaveFormat&)>& accepts);

}  // namespace sound
