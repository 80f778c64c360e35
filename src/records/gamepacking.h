// How the records keep a game's card and draw: the picks as 10 bytes of bits, the draw as one byte
// a ball.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "records/numberset.h"
#include "rules/card.h"
#include "rules/limits.h"

namespace records {

inline constexpr std::size_t kPackedPicksBytes = 10;
inline constexpr std::size_t kPackedDrawBytes = rules::kDrawnBalls;

using PackedPicks = std::array<std::uint8_t, kPackedPicksBytes>;
using PackedDraw = std::array<std::uint8_t, kPackedDrawBytes>;

// Bit n - 1 for each picked number n, the lowest bits first (byte 0 holds numbers 1 to 8).
PackedPicks packPicks(const NumberSet& picks);
// Nothing unless the bytes are exactly kPackedPicksBytes long.
std::optional<NumberSet> unpackPicks(std::span<const std::uint8_t> bytes);

// Ball k's number in byte k - 1.
PackedDraw packDraw(const rules::DrawnBalls& drawn);
// Nothing unless the bytes are exactly kPackedDrawBytes long and each is a number of the board,
// 1 to 80: a draw that the game can have drawn.
std::optional<rules::DrawnBalls> unpackDraw(std::span<const std::uint8_t> bytes);

}  // namespace records
