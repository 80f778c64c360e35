// ScriptedRandom: a random source that gives back a fixed list of values, for tests.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/randomsource.h"

namespace testsupport {

class ScriptedRandom final : public rules::RandomSource {
public:
    // Gives the values in order; once they are used up, the last one again and again (0 when the
    // list is empty). Values outside [0, 1) are passed on as they are, to probe the guards.
    explicit ScriptedRandom(std::vector<double> values = {});

    double next() override;
    void reseed() override;

    // How many values next() has given, and how many times reseed() was called.
    std::size_t taken() const { return taken_; }
    int reseedCount() const { return reseeds_; }

private:
    std::vector<double> values_;
    std::size_t taken_ = 0;
    int reseeds_ = 0;
};

}  // namespace testsupport
