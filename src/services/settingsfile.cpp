// SettingsFile over POSIX calls on folder descriptors: each path is looked at (lstat) before it is
// opened, opened only when it is a regular file, and opened without blocking.
#include "services/settingsfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>

#include "services/posixfile.h"

namespace services {

namespace fs = std::filesystem;

namespace {

// How many symbolic links one lookup follows, as Linux does before it gives ELOOP.
constexpr int kMaxLinks = 40;
// How long an update tries to take the lock that another program holds, and how often.
constexpr auto kLockPatience = std::chrono::milliseconds(50);
constexpr auto kLockRetry = std::chrono::milliseconds(2);

SettingsFailure failed(const fs::path& path, int error) {
    return {path, std::strerror(error)};
}

// What a path that is not a regular file is, in a player's words.
SettingsFailure notAFile(const fs::path& path, mode_t mode) {
    return {path, services::notAFile(mode)};
}

SettingsFailure tooLarge(const fs::path& path) {
    return {path, "larger than " + std::to_string(SettingsFile::kMaxBytes / 1024) +
                      " KB, which no settings file is"};
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the settings file's name leads: the folder that holds the file itself (after every
// symbolic link), its name there and what is there now.
struct Target {
    Fd folder;  // O_PATH
    std::string name;
    fs::path path;  // for messages: the link's own words joined to the path that led to it
    bool exists = false;
    struct stat status {};
};

std::optional<SettingsFailure> readLink(const Target& target, std::string& link) {
    char buffer[PATH_MAX];
    const ssize_t length =
        ::readlinkat(target.folder.get(), target.name.c_str(), buffer, sizeof buffer);
    if (length < 0) {
        return failed(target.path, errno);
    }
    if (static_cast<std::size_t>(length) == sizeof buffer) {
        return failed(target.path, ENAMETOOLONG);
    }
    link.assign(buffer, static_cast<std::size_t>(length));
    return std::nullopt;
}

// Follows `name` in `folder` to the file it names, which may not exist yet (a link to a file not
// made yet leads to where it will be). A folder, FIFO, socket or device there is a failure.
std::optional<SettingsFailure> resolve(Fd folder, const fs::path& folderPath,
                                       const std::string& name, Target& target) {
    target.folder = std::move(folder);
    target.name = name;
    target.path = folderPath / name;
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (::fstatat(target.folder.get(), target.name.c_str(), &target.status,
                      AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                target.exists = false;
                return std::nullopt;
            }
            return failed(target.path, errno);
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            if (!S_ISREG(target.status.st_mode)) {
                return notAFile(target.path, target.status.st_mode);
            }
            return std::nullopt;
        }
        std::string link;
        if (auto failure = readLink(target, link)) {
            return failure;
        }
        const fs::path to(link);
        const fs::path leads = to.is_absolute() ? to : target.path.parent_path() / to;
        const std::string leaf = to.filename();
        if (leaf.empty() || leaf == "." || leaf == "..") {
            // A link to a folder by a name that can only be one ("dir/", "..").
            return notAFile(leads, S_IFDIR);
        }
        if (to.has_parent_path()) {
            Fd next(::openat(target.folder.get(), to.parent_path().c_str(),
                             O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!next) {
                return failed(leads.parent_path(), errno);
            }
            target.folder = std::move(next);
        }
        target.name = leaf;
        target.path = leads;
    }
    return failed(folderPath / name, ELOOP);
}

// The target's bytes, read from a descriptor opened without blocking and checked again to be the
// regular file that was looked at, at most kMaxBytes of them.
std::optional<SettingsFailure> readBytes(const Target& target, std::string& bytes) {
    if (static_cast<std::uintmax_t>(target.status.st_size) > SettingsFile::kMaxBytes) {
        return tooLarge(target.path);
    }
    Fd file(::openat(target.folder.get(), target.name.c_str(),
                     O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        return failed(target.path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return notAFile(target.path, status.st_mode);
    }
    bytes.resize(SettingsFile::kMaxBytes + 1);
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failed(target.path, errno);
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (size > SettingsFile::kMaxBytes) {
        return tooLarge(target.path);
    }
    bytes.resize(size);
    return std::nullopt;
}

// The lock that keeps two programs from updating the file at once: flock on <file>.lock, tried
// without blocking for kLockPatience, and never on anything but a regular file. The lock file is
// removed while the lock is still held, so a folder at rest holds only the settings; a program
// that took the lock of a file removed meanwhile sees so and takes the new one.
class UpdateLock {
public:
    UpdateLock(const Fd& folder, const fs::path& folderPath, std::string name)
        : folder_(folder), path_(folderPath / name), name_(std::move(name)) {}
    ~UpdateLock() {
        if (held_) {
            ::unlinkat(folder_.get(), name_.c_str(), 0);
        }
    }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

    std::optional<SettingsFailure> take() {
        const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
        for (;;) {
            struct stat there {};
            if (::fstatat(folder_.get(), name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                !S_ISREG(there.st_mode)) {
                return notAFile(path_, there.st_mode);
            }
            file_ = Fd(::openat(folder_.get(), name_.c_str(),
                                O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                0666));
            struct stat mine {};
            if (!file_ || ::fstat(file_.get(), &mine) != 0) {
                return failed(path_, errno);
            }
            if (!S_ISREG(mine.st_mode)) {
                return notAFile(path_, mine.st_mode);
            }
            if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) {
                if (::fstatat(folder_.get(), name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                    sameFile(there, mine)) {
                    held_ = true;
                    return std::nullopt;
                }
                // Its holder removed it on the way out: the next try takes the one there now.
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                return failed(path_, errno);
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return SettingsFailure{path_, "held by another program"};
            }
            std::this_thread::sleep_for(kLockRetry);
        }
    }

private:
    const Fd& folder_;
    fs::path path_;
    std::string name_;
    Fd file_;
    bool held_ = false;
};

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    return true;
}

// A new file beside the target, named after it, that no other program is making.
Fd newFileBeside(const Target& target, mode_t mode, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            "." + target.name + "." + std::to_string(::getpid()) + "." + std::to_string(++counter);
        Fd file(::openat(target.folder.get(), name.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file || errno != EEXIST) {
            return file;
        }
    }
    return Fd();
}

// Writes `bytes` to a new file beside the target, on the disk before it counts, and renames it
// over the target, once more made sure to be a regular file or nothing.
std::optional<SettingsFailure> replace(const Target& target, const std::string& bytes) {
    // A new file has the mode a new file gets (the umask applies); a replaced one keeps its own.
    const mode_t mode = target.exists ? (target.status.st_mode & 07777) : 0666;
    std::string name;
    Fd file = newFileBeside(target, mode, name);
    if (!file) {
        return failed(target.path.parent_path() / name, errno);
    }
    const auto removeNew = [&] { ::unlinkat(target.folder.get(), name.c_str(), 0); };
    if ((target.exists && ::fchmod(file.get(), mode) != 0) || !writeAll(file.get(), bytes) ||
        ::fdatasync(file.get()) != 0 || ::close(file.release()) != 0) {
        const int error = errno;
        removeNew();
        return failed(target.path, error);
    }
    struct stat now {};
    if (::fstatat(target.folder.get(), target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(now.st_mode)) {
        removeNew();
        return notAFile(target.path, now.st_mode);
    }
    if (::renameat(target.folder.get(), name.c_str(), target.folder.get(), target.name.c_str()) !=
        0) {
        const int error = errno;
        removeNew();
        return failed(target.path, error);
    }
    return std::nullopt;
}

}  // namespace

SettingsFile::SettingsFile(fs::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

SettingsFile::Read SettingsFile::read() const {
    Read read;
    Fd folder(::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        if (errno != ENOENT) {
            read.outcome = Read::Outcome::Failed;
            read.failure = failed(path(), errno);
        }
        return read;  // no folder yet: no settings yet
    }
    Target target;
    std::optional<SettingsFailure> failure = resolve(std::move(folder), folder_, name_, target);
    if (!failure && !target.exists) {
        return read;
    }
    if (!failure) {
        failure = readBytes(target, read.bytes);
    }
    read.outcome = failure ? Read::Outcome::Failed : Read::Outcome::Bytes;
    if (failure) {
        read.failure = *failure;
        read.bytes.clear();
    }
    return read;
}

std::optional<SettingsFailure> SettingsFile::update(const Edit& edit) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        return SettingsFailure{folder_, error.message()};
    }
    Fd folder(::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        return failed(folder_, errno);
    }
    UpdateLock lock(folder, folder_, name_ + ".lock");
    if (auto failure = lock.take()) {
        return failure;
    }
    Fd lookup(::dup(folder.get()));
    if (!lookup) {
        return failed(folder_, errno);
    }
    Target target;
    if (auto failure = resolve(std::move(lookup), folder_, name_, target)) {
        return failure;
    }
    std::string bytes;
    if (target.exists) {
        if (auto failure = readBytes(target, bytes)) {
            return failure;
        }
    }
    return replace(target, edit(bytes));
}

}  // namespace services
