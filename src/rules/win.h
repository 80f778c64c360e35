// Win: what the pay table makes of a game's hits: the amount credited, the sound that announces
// it, the money after the credit and the row of the pay-table column that paid.
#pragma once

#include "rules/money.h"
#include "rules/winsound.h"

namespace rules {

struct Win {
    // The credited amount at the bet, in double precision as the banner shows it; 0 for a game
    // that pays nothing.
    double amount = 0.0;
    WinSound sound = WinSound::None;
    // The money with the amount credited, rounded to the nearest ten-thousandth.
    Money moneyAfter;
    // The row of the pay-table column, 1 at the top, that lists the game's hit count; 0 when the
    // hit count pays nothing.
    int payRow = 0;

    bool operator==(const Win&) const = default;
};

// The win of a game of `picks` picks and `hits` hits at `bet`, credited to `money`.
Win settleWin(int picks, int hits, Money bet, Money money);

}  // namespace rules
