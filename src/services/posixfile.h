// What the services that look at a path before they open it share: a file descriptor that closes
// itself, and what a path that is not a regular file is, in a player's words.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

namespace services {

// An open file descriptor, closed with its owner.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// "a folder, not a file", "a FIFO, not a file", "a socket, not a file", "a device, not a file",
// "a symbolic link, not a file", or "not a file", by the file type in `mode` (as lstat gives it).
std::string notAFile(mode_t mode);

}  // namespace services
