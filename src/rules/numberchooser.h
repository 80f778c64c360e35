// The choice of the next drawn number and the next quick-picked number on a board of 80.
#pragma once

#include <array>
#include <cstdint>

#include "rules/limits.h"
#include "rules/randomsource.h"

namespace rules {

// Marks per number 1 to 80; index 0 is unused. A mark of 1 means taken: drawn in this game, or
// already quick-picked.
using NumberBoard = std::array<std::int16_t, kBoardNumbers + 1>;

// The next number of a draw, from one or two values of `random`. The first candidate is the whole
// part of 80 r + 1, each of 1 to 80 equally likely, and is taken when it is free. When it is
// taken, with k numbers taken in all, one more value r' picks the (whole part of (80 - k) r' +
// 1)-th free number in ascending order. Every free number thus has the same chance, so every set of
// twenty drawn numbers is equally likely. Returns 0 only when all 80 numbers are taken.
std::int16_t nextDrawnNumber(const NumberBoard& drawBoard, RandomSource& random);

// The next number of a quick pick: the first candidate is the whole part of 80 r + 1, minus 1,
// with 0 turned into 1, so 1 is twice as likely as each of 2 to 79 and 80 never comes first; a
// taken candidate is passed over upwards. Returns 0 only when all 80 numbers are taken.
std::int16_t nextQuickPick(const NumberBoard& pickBoard, double r);

}  // namespace rules
