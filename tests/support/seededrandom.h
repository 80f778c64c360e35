// SeededRandom: a random source whose whole sequence follows from one seed, for replayable runs.
#pragma once

#include <cstdint>
#include <random>

#include "rules/randomsource.h"

namespace testsupport {

// Unlike the game's own source, a reseed does not start over from the clock: the draws and quick
// picks of a run follow from the seed alone.
class SeededRandom final : public rules::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double next() override;
    void reseed() override {}

private:
    std::mt19937_64 engine_;
};

}  // namespace testsupport
