// ClockRandomSource: the production random source, reseeded from a high-resolution clock.
#pragma once

#include <cstdint>
#include <random>

#include "rules/randomsource.h"

namespace rules {

class ClockRandomSource final : public RandomSource {
public:
    // Seeded from the clock at once, so values taken before the first reseed are random too.
    ClockRandomSource();

    double next() override;
    void reseed() override;

    // The top 53 bits of a generator output as a value in [0, 1): a multiple of 2^-53, at most
    // 1 - 2^-53, so 1.0 itself never comes out.
    static double unitFromBits(std::uint64_t bits);

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

}  // namespace rules
