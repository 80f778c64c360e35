// RiffFile: chunk navigation over a RIFF file, on disk or in memory, bounded by the bytes it
// really holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sound/bytesource.h"
#include "sound/chunkinfo.h"

namespace sound {

// Results of the navigation calls; anything but Ok is a failure.
enum class RiffResult { Ok = 0, ChunkNotFound, CannotSeek };

class RiffFile {
public:
    enum class Find { Chunk, Riff };

    RiffFile() = default;
    ~RiffFile();
    RiffFile(const RiffFile&) = delete;
    RiffFile& operator=(const RiffFile&) = delete;

    // Opens a regular file for reading. Directories, pipes and devices are refused: a pipe could
    // block the game forever. Returns false when nothing was opened.
    bool open(const std::string& path);
    // Reads bytes in memory as a file that holds them; they must outlive the reading.
    void open(std::span<const std::uint8_t> bytes);

    // Searches forward from the current position for a chunk, inside `parent` when one is given:
    // Find::Chunk matches chunk.ckid, Find::Riff a "RIFF" chunk whose form type is chunk.fccType.
    // On success fills `chunk` and moves to the chunk's data (behind the form type of a RIFF
    // chunk). The search never leaves the parent or the file, and it always ends; a file's headers
    // are read through a block of it, so it costs time by the bytes it passes, not the chunks.
    RiffResult descend(ChunkInfo& chunk, const ChunkInfo* parent, Find find);

    // Reads at most dest.size() bytes of the chunk last descended into. A chunk that claims more
    // than its parent or the file holds ends where they end. Returns the count read: 0 when
    // nothing is left, -1 on a read error with nothing read.
    std::int64_t read(std::span<std::uint8_t> dest);

    // What read() can still return.
    std::uint64_t readable() const { return readEnd_ > pos_ ? readEnd_ - pos_ : 0; }

    // Moves behind `chunk` and its pad byte; a pad byte missing at the end of the file is no
    // error. Fails only for a record that does not describe a chunk of this file.
    RiffResult ascend(const ChunkInfo& chunk);

    void close();

private:
    void start(ByteSource& source);

    FileBytes file_;
    MemoryBytes memory_;
    ByteSource* source_ = nullptr;  // the one opened, or none
    std::uint64_t fileSize_ = 0;
    std::uint64_t pos_ = 0;
    std::uint64_t readEnd_ = 0;
};

}  // namespace sound
