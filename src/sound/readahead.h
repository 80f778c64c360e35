// ReadAhead: a file read in large blocks, for a chunk search that reads many small headers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

// Reads from `offset` until dest is full or the file ends: the count read, or -1 when the first
// read fails.
std::int64_t readFully(int fd, std::uint64_t offset, std::span<std::uint8_t> dest);

// A file of many empty chunks holds a header every 8 bytes; reading each with a call of its own
// made a search of 256 MiB take over a minute. Headers are taken from a block of the file read at
// once instead, so that a search costs about what reading its bytes costs.
class ReadAhead {
public:
    // As large as the blocks cat reads: the calls then cost little beside copying the bytes.
    static constexpr std::size_t kBlockBytes = 128 * 1024;

    // The file's bytes from `offset` to the end of the block, at least `count` of them (count at
    // most kBlockBytes): a view into the block that stays valid until the next call, or empty when
    // the file holds fewer or cannot be read.
    std::span<const std::uint8_t> bytesFrom(int fd, std::uint64_t offset, std::size_t count) {
        // An offset before the block wraps around to beyond it.
        const std::uint64_t inBlock = offset - start_;
        if (inBlock <= filled_ && filled_ - inBlock >= count) {
            return std::span(block_).first(filled_).subspan(inBlock);
        }
        return refill(fd, offset, count);
    }

    // Drops the block, for another file or one that may have changed.
    void forget() { filled_ = 0; }

private:
    std::span<const std::uint8_t> refill(int fd, std::uint64_t offset, std::size_t count);

    std::array<std::uint8_t, kBlockBytes> block_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace sound
