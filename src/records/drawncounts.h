// DrawnCounts: how often each number of the board was drawn, and the numbers drawn most and least.
#pragma once

#include <array>
#include <cstdint>

#include "rules/card.h"
#include "rules/limits.h"

namespace records {

class DrawnCounts {
public:
    // How many numbers the most and the least drawn lists hold.
    static constexpr int kRanked = 10;
    using Ranked = std::array<int, kRanked>;

    // How many games drew n, 1 to 80.
    std::int64_t times(int n) const { return times_[static_cast<std::size_t>(n)]; }
    void add(int n, std::int64_t times) { times_[static_cast<std::size_t>(n)] += times; }
    // Counts each of the twenty numbers once.
    void add(const rules::DrawnBalls& drawn);

    // The ten numbers drawn most often, the most drawn first, and the ten drawn least often, the
    // least drawn first. Numbers drawn equally often come in ascending order, so that the lists
    // are the same however the counts were read.
    Ranked mostDrawn() const;
    Ranked leastDrawn() const;

    bool operator==(const DrawnCounts&) const = default;

private:
    std::array<std::int64_t, rules::kBoardNumbers + 1> times_{};
};

}  // namespace records
