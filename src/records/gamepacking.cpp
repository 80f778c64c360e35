// The card and the draw of a game in the bytes the records keep.
#include "records/gamepacking.h"

namespace records {

namespace {

// Turns picks and draws into byte arrays of fixed length and back. Picks are split by shifting,
// not by copying memory, so the stored bytes do not depend on the machine's byte order. Unpacking
// tests the length before it touches a byte, and gives nothing rather than a partial result.
constexpr int kBitsPerByte = 8;

}  // namespace

PackedPicks packPicks(const NumberSet& picks) {
    PackedPicks bytes{};
    const std::uint64_t low = picks.lowBits();
    for (std::size_t i = 0; i < sizeof low; ++i) {
        // Number 10 is bit 9 of the word, so it lands in byte 1 as the value 2.
        bytes[i] = static_cast<std::uint8_t>(low >> (kBitsPerByte * i));
    }
    bytes[8] = static_cast<std::uint8_t>(picks.highBits());
    bytes[9] = static_cast<std::uint8_t>(picks.highBits() >> kBitsPerByte);
    return bytes;
}

std::optional<NumberSet> unpackPicks(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kPackedPicksBytes) {
        return std::nullopt;
    }
    std::uint64_t low = 0;
    for (std::size_t i = 0; i < sizeof low; ++i) {
        low |= std::uint64_t{bytes[i]} << (kBitsPerByte * i);
    }
    const auto high = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << kBitsPerByte));
    return NumberSet::fromBits(low, high);
}

PackedDraw packDraw(const rules::DrawnBalls& drawn) {
    PackedDraw bytes{};
    for (std::size_t k = 1; k <= kPackedDrawBytes; ++k) {
        bytes[k - 1] = static_cast<std::uint8_t>(drawn[k]);
    }
    return bytes;
}

std::optional<rules::DrawnBalls> unpackDraw(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kPackedDrawBytes) {
        return std::nullopt;
    }
    rules::DrawnBalls drawn{};
    for (std::size_t k = 1; k <= kPackedDrawBytes; ++k) {
        const std::uint8_t n = bytes[k - 1];
        // Refusing the byte here keeps numbers off the board from reaching code that uses them as
        // indexes.
        if (n < 1 || n > rules::kBoardNumbers) {
            return std::nullopt;
        }
        drawn[k] = n;
    }
    return drawn;
}

}  // namespace records
