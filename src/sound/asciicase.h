// Comparing file names as the game's sound lookup does: ASCII letters without regard to case, every
// other byte as it is.
#pragma once

#include <algorithm>
#include <string_view>

namespace sound {

inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

}  // namespace sound
