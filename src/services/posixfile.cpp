// Fd and notAFile over POSIX.
#include "services/posixfile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace services {

// Closes the descriptor an Fd still owns, and words a mode's file type for messages. A moved-from
// or released Fd holds -1, which the destructor skips; 0 is a valid descriptor.
Fd::~Fd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string notAFile(mode_t mode) {
    // The mask drops the permission bits, which would otherwise match no case.
    switch (mode & S_IFMT) {
        case S_IFDIR:
            return "a folder, not a file";
        case S_IFIFO:
            return "a FIFO, not a file";
        case S_IFSOCK:
            return "a socket, not a file";
        case S_IFCHR:
        case S_IFBLK:
            return "a device, not a file";
        case S_IFLNK:
            return "a symbolic link, not a file";
        default:
            return "not a file";
    }
}

}  // namespace services
