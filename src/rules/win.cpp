// settleWin: the credited multiplier of the game's row at the bet, its sound and its credit.
#include "rules/win.h"

#include "rules/paytable.h"

namespace rules {

Win settleWin(int picks, int hits, Money bet, Money money) {
    Win win{.moneyAfter = money};
    const auto rows = PayTable::displayRows(picks);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].hits == hits) {
            win.amount = PayTable::amountAt(rows[r].creditedMultiplier, bet);
            win.payRow = static_cast<int>(r) + 1;
        }
    }
    win.sound = winSound(win.amount);
    win.moneyAfter += Money::fromDoubleRounded(win.amount);
    return win;
}

}  // namespace rules
