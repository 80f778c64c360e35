// The odds of each hit count, and what the pay table returns to the player, exactly.
#pragma once

#include <cstdint>

namespace rules {

// Draws counted exactly: C(80, 20) is about 3.5 x 10^18, and a count times a win in cents needs
// more than 64 bits.
__extension__ using DrawCount = unsigned __int128;

// Twenty of the 80 numbers are drawn, every set of twenty alike. With p numbers picked, the
// draws that hit h of them: C(p, h) C(80 - p, 20 - h).
DrawCount drawsWithHits(int picks, int hits);
// Every draw: C(80, 20).
DrawCount allDraws();
// The chance of h hits with p picks, drawsWithHits / allDraws, in double precision.
double hitChance(int picks, int hits);

// What the pay table returns per dollar bet with p picks: the expected credited win over the bet,
// in ten-thousandths of a percent, rounded to the nearest; summed in whole cents and draws, so
// only the final quotient is rounded. (2 picks: 860759, 86.0759 %.)
std::uint64_t returnInTenThousandthsOfAPercent(int picks);

}  // namespace rules
