// Hit odds: binomials in 128-bit integers, and the pay table's return from them.
#include "rules/hitodds.h"

#include <cmath>

#include "rules/limits.h"
#include "rules/money.h"
#include "rules/paytable.h"

namespace rules {

namespace {

DrawCount binomial(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    DrawCount result = 1;
    for (int i = 1; i <= k; ++i) {
        // result * (n - k + i) is divisible by i: it is C(n - k + i, i) times i.
        result = result * static_cast<DrawCount>(n - k + i) / static_cast<DrawCount>(i);
    }
    return result;
}

}  // namespace

DrawCount drawsWithHits(int picks, int hits) {
    return binomial(picks, hits) * binomial(kBoardNumbers - picks, kDrawnBalls - hits);
}

DrawCount allDraws() {
    return binomial(kBoardNumbers, kDrawnBalls);
}

double hitChance(int picks, int hits) {
    return static_cast<double>(drawsWithHits(picks, hits)) / static_cast<double>(allDraws());
}

std::uint64_t returnInTenThousandthsOfAPercent(int picks) {
    DrawCount paid =
        0;  // over the hit counts: the draws that give them x the win in cents at $0.25
    for (int hits = 0; hits <= picks; ++hits) {
        if (const auto win = PayTable::creditedAmount(picks, hits, kSmallestBet)) {
            const auto cents = static_cast<DrawCount>(std::llround(*win * 100.0));
            paid += drawsWithHits(picks, hits) * cents;
        }
    }
    // percent = 100 x paid / 25 cents / draws, scaled by 10^4 for four decimals.
    const DrawCount scaled = paid * 4 * 10'000;
    const DrawCount draws = allDraws();
    return static_cast<std::uint64_t>((scaled + draws / 2) / draws);
}

}  // namespace rules
