// The XDG base directories of the user's data, settings and state, as file-system paths of any
// bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace services {

// The XDG base-directory rules: a variable that is unset, empty or not an absolute path is
// ignored, and its default under $HOME is taken instead. Paths keep their bytes as the
// environment gives them, UTF-8 or not.

// $XDG_DATA_HOME, by default ~/.local/share. Nothing when neither the variable nor $HOME gives an
// absolute path.
std::optional<std::filesystem::path> dataHome();
// $XDG_CONFIG_HOME, by default ~/.config, on the same terms.
std::optional<std::filesystem::path> configHome();
// $XDG_STATE_HOME, by default ~/.local/state, on the same terms: what the program keeps between
// runs that is neither a setting nor worth carrying to another machine (the game's records).
std::optional<std::filesystem::path> stateHome();
// The absolute entries of $XDG_DATA_DIRS in their order, by default /usr/local/share and
// /usr/share.
std::vector<std::filesystem::path> dataDirs();

}  // namespace services
