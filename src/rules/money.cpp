// Money's conversion back from floating point.
#include "rules/money.h"

#include <cmath>

namespace rules {

Money Money::fromDoubleRounded(double dollars) {
    return Money(std::llround(dollars * static_cast<double>(kUnitsPerDollar)));
}

}  // namespace rules
