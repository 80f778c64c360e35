// WinDisplay: what a game's end shows at a glance, besides the banner and the amounts: the row of
// the pay-table column that paid, the balls in the tray whose numbers were picked, and the
// outcome in words for screen readers.
#pragma once

#include <array>
#include <string>

#include "rules/limits.h"
#include "rules/money.h"

namespace rules {

struct Round;

struct WinDisplay {
    // The row of the column, 1 at the top, that lists the game's hit count and so paid the win;
    // 0 when the hit count pays nothing, and nothing is highlighted.
    int payRow = 0;
    // Ball k's number, k from 1 to 20, is one of the card's picks: a hit, to be counted in the
    // tray as on the board. Index 0 is unused.
    std::array<bool, kDrawnBalls + 1> pickedBalls{};
    // "5 hits of 8, wins $ 3.00", "2 hits of 8, no win".
    std::string announcement;

    bool operator==(const WinDisplay&) const = default;
};

// What the end of a played round shows: its card's picks and hits, and the win credited.
WinDisplay winDisplay(const Round& round);

// The outcome of a game of `picks` picks with `hits` hits that credited `win`, as a screen reader
// says it: the hits of the picks, then the win in the zero-led dollar format, as the last-win
// label shows it, or that there is none.
std::string outcomeAnnouncement(int picks, int hits, Money win);

}  // namespace rules
