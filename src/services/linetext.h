// Text from outside the program (a value from a file, a path) made safe to show in one line.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace services {

// How many characters of a value a message shows before it cuts it.
inline constexpr std::size_t kShownValueChars = 80;

// `text` between double quotes, fit for one line on a terminal: each byte that is not part of
// well-formed UTF-8 and each control character (C0, DEL, C1) is shown as \xNN, a backslash or a
// double quote as \\ or \", so that the line shows exactly which bytes were there. When the
// shown text would be longer than `maxChars` characters it is cut there (never inside an escape)
// and "…" follows it.
std::string quotedForLine(std::string_view text,
                          std::size_t maxChars = std::numeric_limits<std::size_t>::max());

// A value quoted for a line, cut at kShownValueChars.
inline std::string quotedValue(std::string_view text) {
    return quotedForLine(text, kShownValueChars);
}

}  // namespace services
