// ByteSource: the bytes a RIFF file is read from: a file on disk, through a read-ahead block, or
// bytes in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sound/readahead.h"

namespace sound {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t size() const = 0;
    // The bytes from `offset` on, at least `count` of them (count at most
    // ReadAhead::kBlockBytes): a view that stays valid until the next call, or empty when fewer
    // are there or they cannot be read.
    virtual std::span<const std::uint8_t> bytesFrom(std::uint64_t offset, std::size_t count) = 0;
    // Copies from `offset` until dest is full or the bytes end: the count copied, or -1 when the
    // first read fails.
    virtual std::int64_t read(std::uint64_t offset, std::span<std::uint8_t> dest) = 0;
};

// A regular file, its headers read through a block of 128 KiB.
class FileBytes final : public ByteSource {
public:
    FileBytes() = default;
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Opens a regular file for reading. Directories, pipes and devices are refused: a pipe could
    // block the game forever. Returns false when nothing was opened.
    bool open(const std::string& path);
    void close();

    std::uint64_t size() const override { return size_; }
    std::span<const std::uint8_t> bytesFrom(std::uint64_t offset, std::size_t count) override;
    std::int64_t read(std::uint64_t offset, std::span<std::uint8_t> dest) override;

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    ReadAhead ahead_;
};

// Bytes in memory, which must outlive the source: every view is straight into them.
class MemoryBytes final : public ByteSource {
public:
    MemoryBytes() = default;
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t size() const override { return bytes_.size(); }
    std::span<const std::uint8_t> bytesFrom(std::uint64_t offset, std::size_t count) override;
    std::int64_t read(std::uint64_t offset, std::span<std::uint8_t> dest) override;

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace sound
