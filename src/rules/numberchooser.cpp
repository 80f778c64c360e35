// The first candidate from a random value; the draw's second value among the free numbers and
// the quick pick's upward search past taken numbers.
#include "rules/numberchooser.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {

bool taken(const NumberBoard& board, int n) {
    return board[static_cast<std::size_t>(n)] == 1;
}

// The whole part of count r + 1, one of 1 to count alike. r is held to [0, 1] first (a NaN counts
// as 0) and the result to 1..count: a value a hair below 1 must not round up to count + 1, and a
// source that slips to exactly 1.0 or outside the range must still give one of them.
int oneOf(int count, double r) {
    const double held = std::isnan(r) ? 0.0 : std::clamp(r, 0.0, 1.0);
    return std::min(static_cast<int>(count * held + 1.0), count);
}

int firstCandidate(double r) {
    return oneOf(kBoardNumbers, r);
}

// Searches upward from n for a number that is not taken. From 80 the search goes on at 76, never
// back at 1, so once it has reached the top five numbers it keeps circling them. When 76 to 80 are
// all taken that circle would never end, so the search then stops short of it: it still goes
// upward as far as 75, and if everything from n to 75 is taken too it turns and takes the nearest
// free number below, counting down from 75. Whenever 76 to 80 hold a free number the result is
// that of the plain upward search.
std::int16_t searchUpward(const NumberBoard& board, int n) {
    const bool topFull =
        std::all_of(board.begin() + 76, board.end(), [](std::int16_t mark) { return mark == 1; });
    if (!topFull) {
        while (taken(board, n)) {
            if (n == kBoardNumbers) {
                n = 75;
            }
            ++n;
        }
        return static_cast<std::int16_t>(n);
    }
    while (n <= 75 && taken(board, n)) {
        ++n;
    }
    if (n <= 75) {
        return static_cast<std::int16_t>(n);
    }
    for (n = 75; n >= 1; --n) {
        if (!taken(board, n)) {
            return static_cast<std::int16_t>(n);
        }
    }
    return 0;
}

}  // namespace

// A taken candidate used to be passed over upwards, as the quick pick still does. That gave each
// number the chances of the run of taken numbers below it, and from 80 the search went on at 76,
// so neighbours of drawn numbers and the top five came far more often than the rest: a card of 76
// to 80 returned about 250 % of its bets instead of 90 %. A second value among the free numbers
// gives every free number the chance 1/80 + (k/80) (1/(80 - k)) = 1/(80 - k) at every ball, and
// every draw ends after at most two values a ball, whatever the source gives.
std::int16_t nextDrawnNumber(const NumberBoard& drawBoard, RandomSource& random) {
    const int first = firstCandidate(random.next());
    if (!taken(drawBoard, first)) {
        return static_cast<std::int16_t>(first);
    }
    const auto free = static_cast<int>(std::count_if(drawBoard.begin() + 1, drawBoard.end(),
                                                     [](std::int16_t mark) { return mark != 1; }));
    if (free == 0) {
        return 0;
    }
    int position = oneOf(free, random.next());
    for (int n = 1; n <= kBoardNumbers; ++n) {
        if (!taken(drawBoard, n) && --position == 0) {
            return static_cast<std::int16_t>(n);
        }
    }
    return 0;  // not reached: position counts among the free numbers
}

std::int16_t nextQuickPick(const NumberBoard& pickBoard, double r) {
    return searchUpward(pickBoard, std::max(firstCandidate(r) - 1, 1));
}

}  // namespace rules
