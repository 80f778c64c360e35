// quoted: UTF-8 read character by character, each shown as it is or escaped.
#include "services/quoted.h"

#include <cstdint>

namespace services {

namespace {

// The length in bytes of the valid UTF-8 character that starts `text`, or 0 when its first byte
// starts none: a stray continuation byte, a sequence cut short, an overlong form, a surrogate or
// a value beyond U+10FFFF.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The range the second byte must lie in, narrower than 80..BF after some leads.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;    // overlong
        high = lead == 0xED ? 0x9F : high;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;    // overlong
        high = lead == 0xF4 ? 0x8F : high;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Whether the valid character `character` is a control character: C0, DEL or C1 (U+0080 to
// U+009F, which UTF-8 writes as C2 80 to C2 9F).
bool isControl(std::string_view character) {
    const auto lead = static_cast<std::uint8_t>(character[0]);
    return lead < 0x20 || lead == 0x7F ||
           (lead == 0xC2 && static_cast<std::uint8_t>(character[1]) <= 0x9F);
}

std::string escaped(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xF];
    }
    return shown;
}

}  // namespace

std::string quoted(std::string_view text, std::size_t maxLength) {
    std::string shown = "'";
    std::size_t shownLength = 0;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        std::string piece;
        std::size_t pieceLength = 1;
        if (length == 0 || isControl(character)) {
            piece = escaped(character);
            pieceLength = piece.size();
        } else if (character == "\\") {
            piece = "\\\\";
            pieceLength = 2;
        } else {
            piece = character;
        }
        if (pieceLength > maxLength - shownLength) {
            return shown + "…'";
        }
        shown += piece;
        shownLength += pieceLength;
        text.remove_prefix(character.size());
    }
    return shown + "'";
}

}  // namespace services
