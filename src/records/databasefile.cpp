// DatabaseFile over POSIX calls: each path is looked at with lstat before anything opens it, and
// only a regular file is opened, without waiting.
#include "records/databasefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "services/posixfile.h"
#include "services/quotedpath.h"

namespace records {

namespace fs = std::filesystem;
using services::Fd;
using services::notAFile;

namespace {

// The first 16 bytes of every SQLite database, and the size of its header.
constexpr char kSqliteMagic[] = "SQLite format 3";  // with its NUL, 16 bytes
constexpr std::size_t kHeaderBytes = 100;
// SQLite's locks: on the database file, the pending, reserved and shared bytes at 1 GiB; on the
// shared-memory index, the WAL locks and the "dead man switch" that every connection holds.
constexpr off_t kDatabaseLocksStart = 0x40000000;
constexpr off_t kDatabaseLocksLength = 512;
constexpr off_t kIndexLocksStart = 120;
constexpr off_t kIndexLocksLength = 9;

std::mutex openHereMutex;
std::multiset<std::pair<dev_t, ino_t>> openHere;  // once for each store that has it open

bool isOpenHere(const FileIdentity& identity) {
    const std::lock_guard lock(openHereMutex);
    return openHere.count({identity.device, identity.inode}) != 0;
}

FileIdentity identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

std::string withPath(const fs::path& path, const std::string& reason) {
    return services::quotedPath(path) + ": " + reason;
}

std::string errorText(int error) {
    return std::strerror(error);
}

PlaceCheck leaveAlone(std::string reason) {
    return {PlaceCheck::Verdict::LeaveAlone, std::move(reason), std::nullopt};
}

// Makes `folder` and any folder above it that is missing, each of mode 0700. A symbolic link to a
// folder serves as the folder.
std::optional<std::string> makeFolder(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? std::nullopt
                                       : std::optional(withPath(folder, "not a folder"));
    }
    if (errno != ENOENT) {
        return withPath(folder, errorText(errno));
    }
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) {
        if (auto failure = makeFolder(parent)) {
            return failure;
        }
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return withPath(folder, errorText(errno));
    }
    return std::nullopt;
}

fs::path journal(const fs::path& file, const char* suffix) {
    return fs::path(file.native() + suffix);
}

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// The verdict on a regular file's first bytes. `journalsHoldData`: a WAL or rollback journal with
// bytes in it stands beside the file; SQLite then completes the file from it (a checkpoint cut
// short writes the first page, with the new size, before the pages after it), so its size says
// nothing yet.
PlaceCheck examineBytes(int fd, off_t size, bool journalsHoldData) {
    PlaceCheck check;
    if (size == 0) {
        return check;  // a new database: SQLite begins it
    }
    check.verdict = PlaceCheck::Verdict::SetAside;
    std::array<unsigned char, kHeaderBytes> header{};
    if (size < static_cast<off_t>(kHeaderBytes) ||
        ::pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
        std::memcmp(header.data(), kSqliteMagic, sizeof kSqliteMagic) != 0) {
        check.reason = "not an SQLite database";
        return check;
    }
    std::uint32_t pageSize = bigEndian(&header[16], 2);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        check.reason = "not an SQLite database (a page size of " + std::to_string(pageSize) + ")";
        return check;
    }
    if (!journalsHoldData) {
        // The header's page count counts only when it was written with the file's last change.
        const std::uint32_t pages = bigEndian(&header[28], 4);
        const bool countIsCurrent = bigEndian(&header[24], 4) == bigEndian(&header[92], 4);
        const auto expected = static_cast<off_t>(pages) * pageSize;
        if (size % pageSize != 0 || (countIsCurrent && pages > 0 && size < expected)) {
            check.reason =
                "cut short: " + std::to_string(size) + " bytes, " +
                (countIsCurrent && pages > 0 ? "of " + std::to_string(expected)
                                             : "not whole pages of " + std::to_string(pageSize));
            return check;
        }
    }
    check.verdict = PlaceCheck::Verdict::Open;
    return check;
}

// Whether another process holds a lock in the range.
bool lockHeld(const fs::path& path, off_t start, off_t length) {
    Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        return false;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(file.get(), F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Renames `from` to `to` only when nothing is at `to`. Where the file system cannot do that in
// one step, a hard link and the removal of the old name do it.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    return ::unlink(from.c_str()) == 0;
}

std::string asideStamp(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".bad-%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace

PlaceCheck DatabaseFile::check() const {
    const fs::path folder = file_.parent_path();
    if (auto failure = makeFolder(folder)) {
        return leaveAlone(*failure);
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return leaveAlone(withPath(folder, "cannot be written: " + errorText(errno)));
    }
    bool journalsHoldData = false;
    for (const char* suffix : kJournalSuffixes) {
        const fs::path path = journal(file_, suffix);
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            return leaveAlone(withPath(path, errorText(errno)));
        }
        if (!S_ISREG(status.st_mode)) {
            return leaveAlone(withPath(path, notAFile(status.st_mode)));
        }
        if (std::strcmp(suffix, "-shm") != 0 && status.st_size > 0) {
            journalsHoldData = true;
        }
    }

    struct stat status {};
    if (::lstat(file_.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return {};  // a first run: SQLite makes the file
        }
        return leaveAlone(errorText(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return leaveAlone(notAFile(status.st_mode));
    }
    const FileIdentity identity = identityOf(status);
    if (isOpenHere(identity)) {
        return {};  // another store of this process has it open, and looked at it
    }
    Fd file(::open(file_.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            return {PlaceCheck::Verdict::SetAside,
                    "cannot be opened for reading and writing: " + errorText(error), identity};
        }
        return leaveAlone(errorText(error));
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        identityOf(opened) != identity) {
        return leaveAlone("changed while it was looked at");
    }
    PlaceCheck check = examineBytes(file.get(), opened.st_size, journalsHoldData);
    check.identity = identity;
    return check;
}

bool DatabaseFile::inUse() const {
    if (const auto now = identity(); now && isOpenHere(*now)) {
        return true;
    }
    return lockHeld(file_, kDatabaseLocksStart, kDatabaseLocksLength) ||
           lockHeld(journal(file_, "-shm"), kIndexLocksStart, kIndexLocksLength);
}

DatabaseFile::Aside DatabaseFile::setAside(const FileIdentity& identity, std::time_t when) const {
    if (this->identity() != identity) {
        return {std::nullopt, "another file took its place meanwhile"};
    }
    const std::string stamp = asideStamp(when);
    constexpr int kMaxNames = 100;
    for (int n = 1; n <= kMaxNames; ++n) {
        std::string name = file_.native();
        name += stamp;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        const fs::path aside(name);
        bool taken = false;
        for (const char* suffix : kJournalSuffixes) {
            struct stat status {};
            taken = taken || ::lstat(journal(aside, suffix).c_str(), &status) == 0;
        }
        if (taken) {
            continue;
        }
        if (!renameNoReplace(file_, aside)) {
            if (errno == EEXIST) {
                continue;
            }
            return {std::nullopt, withPath(aside, errorText(errno))};
        }
        // The journals go with the file they belong to: left behind, they would be taken for the
        // new database's.
        for (const char* suffix : kJournalSuffixes) {
            const fs::path from = journal(file_, suffix);
            struct stat status {};
            if (::lstat(from.c_str(), &status) == 0 &&
                !renameNoReplace(from, journal(aside, suffix))) {
                return {std::nullopt, withPath(from, "cannot follow it: " + errorText(errno))};
            }
        }
        return {aside, {}};
    }
    return {std::nullopt, "no free name beside it"};
}

std::optional<FileIdentity> DatabaseFile::identity() const {
    struct stat status {};
    if (::lstat(file_.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return identityOf(status);
}

void DatabaseFile::markOpen(const FileIdentity& identity) {
    const std::lock_guard lock(openHereMutex);
    openHere.insert({identity.device, identity.inode});
}

void DatabaseFile::markClosed(const FileIdentity& identity) {
    const std::lock_guard lock(openHereMutex);
    if (const auto one = openHere.find({identity.device, identity.inode}); one != openHere.end()) {
        openHere.erase(one);
    }
}

}  // namespace records
