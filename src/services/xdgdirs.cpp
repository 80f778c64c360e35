// The XDG base directories read from the environment, relative entries ignored.
#include "services/xdgdirs.h"

#include <cstdlib>
#include <string_view>

namespace services {

namespace {

// Turns environment variables into base directories. The three home lookups share baseHome, which
// tries the variable, then a fixed folder under $HOME, and otherwise gives nothing; dataDirs
// splits its list itself. The environment is read again at each call, with nothing cached.
std::optional<std::filesystem::path> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::filesystem::path> baseHome(const char* variable, const char* underHome) {
    if (auto set = absoluteVariable(variable)) {
        return set;
    }
    if (auto home = absoluteVariable("HOME")) {
        return *home / underHome;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> dataHome() {
    return baseHome("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> configHome() {
    return baseHome("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> stateHome() {
    return baseHome("XDG_STATE_HOME", ".local/state");
}

std::vector<std::filesystem::path> dataDirs() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    // The defaults stand in only for an unset or empty variable: a list with relative entries
    // alone gives an empty result.
    if (value == nullptr || *value == '\0') {
        return {"/usr/local/share", "/usr/share"};
    }
    std::vector<std::filesystem::path> dirs;
    std::string_view rest(value);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // In the last entry colon is npos, so substr takes all that is left.
        const std::string_view entry = rest.substr(0, colon);
        // "/a::b:/c" gives /a and /c: the empty entry and the relative b are dropped.
        if (!entry.empty() && entry.front() == '/') {
            dirs.emplace_back(entry);
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return dirs;
}

}  // namespace services
