// RandomSource: the uniform random values the draw and the quick pick are made from.
#pragma once

namespace rules {

class RandomSource {
public:
    virtual ~RandomSource();

    // The next value r, uniform with 0 <= r < 1.
    virtual double next() = 0;
    // Starts a fresh sequence; called once per game and once per quick pick.
    virtual void reseed() = 0;
};

}  // namespace rules
