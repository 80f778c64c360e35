// The soak run's figures: hypergeometric chances, the pay they give, and the chi-squares.
#include "soakfigures.h"

#include <cmath>
#include <vector>

#include "rules/hitodds.h"
#include "rules/money.h"
#include "rules/numberchooser.h"
#include "rules/paytable.h"

namespace gametest {

namespace {

// The chance that m given numbers are all drawn: (20/80) (19/79) ... m factors.
double allDrawn(int m) {
    double chance = 1.0;
    for (int i = 0; i < m; ++i) {
        chance *= static_cast<double>(kDrawn - i) / (kNumbers - i);
    }
    return chance;
}

}  // namespace

double payPerDollar(int picks, int hits) {
    using rules::operator""_usd;
    return rules::PayTable::creditedAmount(picks, hits, 1.00_usd).value_or(0.0);
}

Moments uniformPay(int picks) {
    double mean = 0.0;
    double square = 0.0;
    for (int hits = 0; hits <= picks; ++hits) {
        const double pay = payPerDollar(picks, hits);
        mean += rules::hitChance(picks, hits) * pay;
        square += rules::hitChance(picks, hits) * pay * pay;
    }
    return {mean, std::sqrt(square - mean * mean)};
}

Moments uniformConsecutivePairs() {
    // The count is a sum of 79 indicators, one per pair (n, n + 1). Two pairs that share a number
    // need three numbers drawn, two apart pairs four; the variance adds their covariances.
    constexpr int kPairs = kNumbers - 1;
    constexpr double kTouching = kPairs - 1;                            // (n, n+1), (n+1, n+2)
    constexpr double kApart = kPairs * (kPairs - 1) / 2.0 - kTouching;  // no number shared
    const double pair = allDrawn(2);
    const double variance = kPairs * pair * (1.0 - pair) +
                            2.0 * kTouching * (allDrawn(3) - pair * pair) +
                            2.0 * kApart * (allDrawn(4) - pair * pair);
    return {kPairs * pair, std::sqrt(variance)};
}

std::pair<double, int> hitChiSquare(const HitCounts& counts, long long games, int picks) {
    std::vector<std::pair<double, long long>> groups;  // expected, observed
    double expected = 0.0;
    long long observed = 0;
    for (int h = picks; h >= 0; --h) {
        expected += static_cast<double>(games) * rules::hitChance(picks, h);
        observed += counts[static_cast<std::size_t>(h)];
        if (expected >= 5.0) {
            groups.emplace_back(expected, observed);
            expected = 0.0;
            observed = 0;
        }
    }
    if (!groups.empty()) {
        groups.back().first += expected;
        groups.back().second += observed;
    }
    double sum = 0.0;
    for (const auto& [e, o] : groups) {
        sum += (static_cast<double>(o) - e) * (static_cast<double>(o) - e) / e;
    }
    return {sum, static_cast<int>(groups.size()) - 1};
}

NumberChances chooserChances(rules::RandomSource& random, int draws) {
    NumberChances chances{};
    for (int d = 0; d < draws; ++d) {
        rules::NumberBoard board{};
        for (int k = 0; k < kDrawn; ++k) {
            const std::int16_t n = rules::nextDrawnNumber(board, random);
            board[static_cast<std::size_t>(n)] = 1;
            chances[static_cast<std::size_t>(n)] += 1.0;
        }
    }
    for (double& c : chances) {
        c /= draws;
    }
    return chances;
}

double numberChiSquare(const NumberCounts& counts, long long games, const NumberChances& chances) {
    // Each game draws twenty numbers without replacement, so the counts are tied together: the
    // sum of (O - E)^2 / (games p (1 - p)) times 79/80 is chi-square with 79 degrees of freedom.
    double sum = 0.0;
    for (int n = 1; n <= kNumbers; ++n) {
        const double p = chances[static_cast<std::size_t>(n)];
        const double expected = static_cast<double>(games) * p;
        const double diff = static_cast<double>(counts[static_cast<std::size_t>(n)]) - expected;
        sum += diff * diff / (expected * (1.0 - p));
    }
    return sum * (kNumbers - 1) / kNumbers;
}

}  // namespace gametest
