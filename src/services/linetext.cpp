// Quoting for a line: UTF-8 checked by hand, one code point or one escaped byte at a time.
#include "services/linetext.h"

#include <algorithm>
#include <cstdint>

namespace services {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes` (1 to 4), or 0 when the
// first byte does not start one: overlong forms, surrogates and code points past U+10FFFF are
// not well-formed.
std::size_t utf8Length(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;  // the range of the second byte, narrowed for some leads
    std::uint8_t high = 0xbf;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;   // no overlong three-byte form
        high = lead == 0xed ? 0x9f : 0xbf;  // no surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;   // no overlong four-byte form
        high = lead == 0xf4 ? 0x8f : 0xbf;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

bool isControl(std::string_view character) {
    const auto lead = static_cast<std::uint8_t>(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7f;
    }
    // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
    return character.size() == 2 && lead == 0xc2 && static_cast<std::uint8_t>(character[1]) < 0xa0;
}

std::string escaped(std::string_view bytes) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xf];
    }
    return shown;
}

// How `character` (one code point, or one byte that is not UTF-8) is shown, and in how many
// characters.
std::string shownAs(std::string_view character, std::size_t& width) {
    if (character == "\\" || character == "\"") {
        width = 2;
        std::string shown(1, '\\');
        shown += character;
        return shown;
    }
    if (utf8Length(character) != character.size() || isControl(character)) {
        std::string shown = escaped(character);
        width = shown.size();
        return shown;
    }
    width = 1;
    return std::string(character);
}

}  // namespace

std::string quotedForLine(std::string_view text, std::size_t maxChars) {
    std::string line = "\"";
    std::size_t shownChars = 0;
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(utf8Length(text), 1);
        std::size_t width = 0;
        const std::string shown = shownAs(text.substr(0, length), width);
        if (width > maxChars - shownChars) {
            line += "\"…";
            return line;
        }
        line += shown;
        shownChars += width;
        text.remove_prefix(length);
    }
    line += "\"";
    return line;
}

}  // namespace services
