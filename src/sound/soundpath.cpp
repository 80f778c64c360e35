// soundPath: the lookup of "c:\windows\NAME.wav" in the data directories, ignoring case. Paths
// are handled as the bytes the system gives, so that a folder whose name is not UTF-8 works too.
#include "sound/soundpath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "services/xdgdirs.h"
#include "sound/asciicase.h"

namespace sound {

namespace fs = std::filesystem;

namespace {

// NAME of "c:\windows\NAME", or an empty text when fileName has another form.
std::string_view windowsSoundName(std::string_view fileName) {
    constexpr std::string_view folder = ":\\windows\\";
    if (fileName.size() <= 1 + folder.size() || lowerAscii(fileName[0]) < 'a' ||
        lowerAscii(fileName[0]) > 'z' ||
        !equalIgnoringAsciiCase(fileName.substr(1, folder.size()), folder)) {
        return {};
    }
    const std::string_view name = fileName.substr(1 + folder.size());
    const bool plainName =
        name.find_first_of("\\/") == std::string_view::npos && name != "." && name != "..";
    return plainName ? name : std::string_view();
}

std::vector<fs::path> soundDirectories() {
    const fs::path sounds = fs::path("vantry") / "sounds";
    std::vector<fs::path> directories;
    if (const auto home = services::dataHome()) {
        directories.push_back(*home / sounds);
    }
    for (const fs::path& data : services::dataDirs()) {
        directories.push_back(data / sounds);
    }
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        directories.push_back(program.parent_path() / ".." / "share" / sounds);
    }
    return directories;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The file `name` in `directory`, or else the first, in byte order, whose name differs from it in
// the case of ASCII letters only.
fs::path findIgnoringCase(const fs::path& directory, std::string_view name) {
    if (const fs::path exact = directory / name; isFile(exact)) {
        return exact;
    }
    std::error_code error;
    std::vector<fs::path> matches;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (equalIgnoringAsciiCase(path.filename().native(), name) && isFile(path)) {
            matches.push_back(path);
        }
    }
    return matches.empty() ? fs::path() : *std::ranges::min_element(matches);
}

}  // namespace

std::string soundPath(std::string_view fileName) {
    const std::string_view name = windowsSoundName(fileName);
    if (name.empty()) {
        return std::string(fileName);
    }
    for (const fs::path& directory : soundDirectories()) {
        if (fs::path found = findIgnoringCase(directory, name); !found.empty()) {
            return found.native();
        }
    }
    return {};
}

}  // namespace sound
