// ReadAhead: the block refilled from where the caller reads, and reads that retry until done.
#include "sound/readahead.h"

#include <unistd.h>

#include <cerrno>

namespace sound {

std::int64_t readFully(int fd, std::uint64_t offset, std::span<std::uint8_t> dest) {
    std::size_t done = 0;
    while (done < dest.size()) {
        const ssize_t got =
            ::pread(fd, dest.data() + done, dest.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && done == 0) {
            return -1;
        }
        if (got <= 0) {
            break;  // the file ended early, or failed after some bytes: keep what was read
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

std::span<const std::uint8_t> ReadAhead::refill(int fd, std::uint64_t offset, std::size_t count) {
    filled_ = 0;
    if (count > block_.size()) {
        return {};
    }
    const std::int64_t got = readFully(fd, offset, block_);
    if (got < 0) {
        return {};
    }
    start_ = offset;
    filled_ = static_cast<std::size_t>(got);
    if (filled_ < count) {
        return {};
    }
    return std::span(block_).first(filled_);
}

}  // namespace sound
