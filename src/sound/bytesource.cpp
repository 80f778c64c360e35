// The byte sources: a file through its read-ahead block, and memory as it is.
#include "sound/bytesource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace sound {

FileBytes::~FileBytes() {
    close();
}

bool FileBytes::open(const std::string& path) {
    close();
    // O_NONBLOCK: opening a named pipe must not wait for a writer; the type is checked next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
    return true;
}

void FileBytes::close() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    size_ = 0;
    ahead_.forget();
}

std::span<const std::uint8_t> FileBytes::bytesFrom(std::uint64_t offset, std::size_t count) {
    return fd_ < 0 ? std::span<const std::uint8_t>() : ahead_.bytesFrom(fd_, offset, count);
}

std::int64_t FileBytes::read(std::uint64_t offset, std::span<std::uint8_t> dest) {
    return fd_ < 0 ? -1 : readFully(fd_, offset, dest);
}

std::span<const std::uint8_t> MemoryBytes::bytesFrom(std::uint64_t offset, std::size_t count) {
    if (offset > bytes_.size() || bytes_.size() - offset < count) {
        return {};
    }
    return bytes_.subspan(static_cast<std::size_t>(offset));
}

std::int64_t MemoryBytes::read(std::uint64_t offset, std::span<std::uint8_t> dest) {
    // An empty destination may have no storage at all, and memcpy takes no null pointer even
    // for zero bytes.
    if (offset >= bytes_.size() || dest.empty()) {
        return 0;
    }
    const std::size_t count =
        std::min<std::uint64_t>(dest.size(), bytes_.size() - static_cast<std::size_t>(offset));
    std::memcpy(dest.data(), bytes_.data() + offset, count);
    return static_cast<std::int64_t>(count);
}

}  // namespace sound
