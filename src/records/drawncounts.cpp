// DrawnCounts: per-number counts and their rankings.
#include "records/drawncounts.h"

#include <algorithm>
#include <numeric>

namespace records {

namespace {

// The first ten numbers in the order `before` sorts them.
template <typename Before>
DrawnCounts::Ranked firstTen(Before before) {
    // The counts are indexed by the number itself, so this list holds 1 to 80 rather than
    // positions from 0.
    std::array<int, rules::kBoardNumbers> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    // Only the first ten places end up sorted, and the rest stay in no particular order.
    std::partial_sort(numbers.begin(), numbers.begin() + DrawnCounts::kRanked, numbers.end(),
                      before);
    DrawnCounts::Ranked ranked{};
    std::copy_n(numbers.begin(), DrawnCounts::kRanked, ranked.begin());
    return ranked;
}

}  // namespace

void DrawnCounts::add(const rules::DrawnBalls& drawn) {
    // Balls start at index 1; index 0 holds no ball and must not be counted.
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        add(drawn[static_cast<std::size_t>(k)], 1);
    }
}

DrawnCounts::Ranked DrawnCounts::mostDrawn() const {
    // The number settles ties: if 7 and 12 were both drawn three times, 7 comes first.
    return firstTen(
        [this](int a, int b) { return times(a) != times(b) ? times(a) > times(b) : a < b; });
}

DrawnCounts::Ranked DrawnCounts::leastDrawn() const {
    return firstTen(
        [this](int a, int b) { return times(a) != times(b) ? times(a) < times(b) : a < b; });
}

}  // namespace records
