// The first candidate from a random value, and the upward search past taken numbers.
#include "game/rules/numberchooser.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {

bool taken(const NumberBoard& board, int n) {
    return board[static_cast<std::size_t>(n)] == 1;
}

// The whole part of 80 r + 1. r is held to [0, 1] first (a NaN counts as 0) and the result to
// 1..80: a value a hair below 1 must not round up to 81, and a source that slips to exactly 1.0
// or outside the range must still give a number on the board.
int firstCandidate(double r) {
    const double held = std::isnan(r) ? 0.0 : std::clamp(r, 0.0, 1.0);
    return std::min(static_cast<int>(80.0 * held + 1.0), 80);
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
            if (n == 80) {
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

std::int16_t nextDrawnNumber(const NumberBoard& drawBoard, double r) {
    return searchUpward(drawBoard, firstCandidate(r));
}

std::int16_t nextQuickPick(const NumberBoard& pickBoard, double r) {
    return searchUpward(pickBoard, std::max(firstCandidate(r) - 1, 1));
}

}  // namespace rules
