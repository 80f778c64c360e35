// makeSocket and makeZeroDevice over POSIX.
#include "specialfiles.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

QString makeSocket(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero that strcpy writes: with its 108 bytes on
    // Linux, a path of 107 bytes fits and one of 108 is refused.
    if (path.native().size() >= sizeof address.sun_path) {
        return "the path is too long for a socket";
    }
    std::strcpy(address.sun_path, path.c_str());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) {
        return std::strerror(errno);
    }
    const int bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Saved before close, which may change errno; the value counts only when bind failed, for
    // instance because the path already exists.
    const int error = errno;
    ::close(socket);
    return bound == 0 ? QString() : QString(std::strerror(error));
}

QString makeZeroDevice(const std::filesystem::path& path) {
    // The process's umask may take permissions away from 0666.
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
        return QString("making a device node needs root (CAP_MKNOD): ") + std::strerror(errno);
    }
    return {};
}

}  // namespace testsupport
