// quoted: text from outside the program (an argument, a variable, a value or a path from a file)
// as a message line shows it.
#pragma once

#include <string>
#include <string_view>

namespace services {

// How many characters of a quoted text a line shows before it cuts the rest.
inline constexpr std::size_t kQuotedLength = 80;

// `text` between single quotes, so that one line shows it whatever it holds. A byte that is not
// part of valid UTF-8, and each byte of a control character (newline, escape, DEL, the C1
// controls), is shown as \xNN, and a backslash as \\, so that the text can be read back from the
// line. When the shown text would be longer than `maxLength` characters it is cut there, never
// inside a character or an escape, and ends with "…".
std::string quoted(std::string_view text, std::size_t maxLength = kQuotedLength);

}  // namespace services
