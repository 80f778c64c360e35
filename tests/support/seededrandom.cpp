// SeededRandom: the game's conversion of 64 random bits into a value in [0, 1).
#include "seededrandom.h"

#include "rules/clockrandomsource.h"

namespace testsupport {

double SeededRandom::next() {
    return rules::ClockRandomSource::unitFromBits(engine_());
}

}  // namespace testsupport
