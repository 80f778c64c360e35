// What a folder holds, as lstat sees it, to tell which paths a test's action changed.
#pragma once

#include <QStringList>
#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

// Everything under `root` by path: the kind, mode, inode, size, device number, modification
// time and a link's own text. A file replaced by a rename has a new inode.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot snapshot(const std::filesystem::path& root);

// The paths whose entries differ between two snapshots, added and removed ones included, sorted.
QStringList changedPaths(const FolderSnapshot& before, const FolderSnapshot& after);

}  // namespace testsupport
