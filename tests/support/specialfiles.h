// Things that are not regular files, made where a test's file should be, always in the test's own
// folder: a socket, and the device /dev/zero is.
#pragma once

#include <QString>
#include <filesystem>

namespace testsupport {

// A Unix socket bound at `path`, left there when the socket is closed. Returns why it could not be
// made, or "".
QString makeSocket(const std::filesystem::path& path);
// A character device node like /dev/zero (1, 5). Making one needs root (CAP_MKNOD); returns why
// it could not be made, or "".
QString makeZeroDevice(const std::filesystem::path& path);

}  // namespace testsupport
