// FolderSnapshot: lstat of every entry under a folder.
#include "foldersnapshot.h"

#include <sys/stat.h>

#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

// Describes each entry below a folder as a line of text keyed by its path, so that finding changes
// is a comparison of strings between two maps. File contents are not read: an edit shows only
// through what lstat reports, such as size or time.
FolderSnapshot snapshot(const fs::path& root) {
    FolderSnapshot entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        struct stat status {};
        // Unlike stat, lstat describes a link itself, even one whose target is missing.
        if (::lstat(entry.path().c_str(), &status) != 0) {
            continue;
        }
        std::ostringstream seen;
        seen << status.st_mode << ' ' << status.st_ino;
        if (!S_ISDIR(status.st_mode)) {  // a folder's size and time change with its entries
            seen << ' ' << status.st_size << ' ' << status.st_rdev << ' ' << status.st_mtim.tv_sec
                 << '.' << status.st_mtim.tv_nsec;
        }
        if (S_ISLNK(status.st_mode)) {
            seen << " -> " << fs::read_symlink(entry.path()).native();
        }
        // Keys are relative to the root: "/t/a/b" under "/t" becomes "a/b".
        entries[entry.path().lexically_relative(root).native()] = seen.str();
    }
    return entries;
}

QStringList changedPaths(const FolderSnapshot& before, const FolderSnapshot& after) {
    QStringList changed;
    for (const auto& [path, seen] : before) {
        const auto now = after.find(path);
        if (now == after.end() || now->second != seen) {
            changed << QString::fromStdString(path);
        }
    }
    // Adds only paths new in `after`; the first pass has covered the rest, so none is listed
    // twice.
    for (const auto& [path, seen] : after) {
        if (before.count(path) == 0) {
            changed << QString::fromStdString(path);
        }
    }
    changed.sort();
    return changed;
}

}  // namespace testsupport
