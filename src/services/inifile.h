// The text of an INI settings file in the form QSettings reads and writes: one key of its general
// section read, or set with every other line of the text kept as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services::ini {

// Whether `bytes` can be the text of a settings file at all: no NUL byte. Other bytes, UTF-8 or
// not, are lines like any other, kept as they are and shown escaped where a value holding them is
// reported.
bool isText(std::string_view bytes);

// The value of `key` in the general section (the lines before any [section] line and those under
// [General]), without the blanks around it; the last one when the key is there more than once;
// nothing when it is not there. Lines starting with ';' or '#' are comments.
std::optional<std::string> generalValue(std::string_view text, std::string_view key);

// `text` with key=value in its general section: each line of that key there becomes
// "key=value"; when there is none, the line is added after the section's last key (or its
// [General] line), and a [General] section is made for it before the first section when the text
// has no general keys yet. Every other line stays byte for byte, so another program's keys,
// groups and comments survive.
std::string withGeneralValue(std::string_view text, std::string_view key, std::string_view value);

}  // namespace services::ini
