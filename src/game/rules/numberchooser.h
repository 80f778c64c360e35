// The choice of the next drawn number and the next quick-picked number on a board of 80.
#pragma once

#include <array>
#include <cstdint>

namespace rules {

// Marks per number 1 to 80; index 0 is unused. A mark of 1 means taken: drawn in this game, or
// already quick-picked.
using NumberBoard = std::array<std::int16_t, 81>;

// The next number of a draw, from a uniform value r in [0, 1): the first candidate is the whole
// part of 80 r + 1, each of 1 to 80 equally likely; a taken candidate is passed over upwards.
// Returns 0 only when all 80 numbers are taken.
std::int16_t nextDrawnNumber(const NumberBoard& drawBoard, double r);

// The next number of a quick pick: the first candidate is the whole part of 80 r + 1, minus 1,
// with 0 turned into 1, so 1 is twice as likely as each of 2 to 79 and 80 never comes first; a
// taken candidate is passed over upwards. Returns 0 only when all 80 numbers are taken.
std::int16_t nextQuickPick(const NumberBoard& pickBoard, double r);

}  // namespace rules
