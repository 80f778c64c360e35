// soundPath: where the game's sounds, named by their old Windows paths, are found on this system.
#pragma once

#include <string>
#include <string_view>

namespace sound {

// "c:\windows\NAME.wav" (any drive letter, "windows" in any case) names one of the game's
// sounds. It is looked up as vantry/sounds/NAME.wav in, in this order:
// 1. the user's data directory (XDG_DATA_HOME, by default ~/.local/share), where a player can
//    put sounds of their own;
// 2. the installed data directories (XDG_DATA_DIRS, by default /usr/local/share and /usr/share);
// 3. <directory of the executable>/../share/vantry/sounds, for the build tree and for an
//    installation moved to another prefix.
// Relative XDG directories are ignored, as the base-directory rules say (see xdgdirs.h). In each
// directory a file of exactly that name comes first, then one whose name differs only in the case
// of its letters (the first in byte order). Returns the path found, as the bytes the system uses,
// or an empty path when the sound is nowhere. Any other text is already a path of this system and
// is returned unchanged.
std::string soundPath(std::string_view fileName);

}  // namespace sound
