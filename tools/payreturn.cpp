// vantry-payreturn: prints what the pay table returns to the player per pick count, exactly.
//
// Twenty of the 80 numbers are drawn, each set of twenty alike, so with p numbers picked the
// chance of h hits is C(p, h) C(80 - p, 20 - h) / C(80, 20). The return is the expected credited
// win per dollar bet. All counts are whole numbers and the multipliers whole cents, so the sum is
// taken in 128-bit integers and only the final quotient is rounded, to four decimals of a percent.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "game/rules/money.h"
#include "game/rules/paytable.h"

namespace {

__extension__ using Wide = unsigned __int128;

constexpr int kNumbers = 80;
constexpr int kDrawn = 20;

Wide binomial(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    Wide result = 1;
    for (int i = 1; i <= k; ++i) {
        // result * (n - k + i) is divisible by i: it is C(n - k + i, i) times i.
        result = result * static_cast<Wide>(n - k + i) / static_cast<Wide>(i);
    }
    return result;
}

// The return for p picks in ten-thousandths of a percent, rounded to the nearest.
std::uint64_t returnPerMillion(int picks) {
    using rules::operator""_usd;
    const Wide draws = binomial(kNumbers, kDrawn);
    Wide paid = 0;  // sum over hits of (ways to get them) x (win in cents at a $0.25 bet)
    for (int hits = 0; hits <= picks; ++hits) {
        const auto win = rules::PayTable::creditedAmount(picks, hits, 0.25_usd);
        if (win) {
            const auto cents = static_cast<Wide>(std::llround(*win * 100.0));
            paid += binomial(picks, hits) * binomial(kNumbers - picks, kDrawn - hits) * cents;
        }
    }
    // Return in percent = 100 x paid / 25 cents / draws; scaled by 10^4 for four decimals.
    const Wide scaled = paid * 4 * 10'000;
    return static_cast<std::uint64_t>((scaled + draws / 2) / draws);
}

}  // namespace

int main() {
    std::printf("| Picks | Return |\n|---|---|\n");
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        const std::uint64_t value = returnPerMillion(picks);
        std::printf("| %d | %llu.%04llu %% |\n", picks,
                    static_cast<unsigned long long>(value / 10'000),
                    static_cast<unsigned long long>(value % 10'000));
    }
    return 0;
}
