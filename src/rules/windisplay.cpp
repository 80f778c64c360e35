// winDisplay: the paying row, the picked balls and the announcement of a round's end.
#include "rules/windisplay.h"

#include "rules/amountformat.h"
#include "rules/round.h"

namespace rules {

WinDisplay winDisplay(const Round& round) {
    WinDisplay display;
    display.payRow = round.win.payRow;
    for (std::size_t k = 1; k <= kDrawnBalls; ++k) {
        display.pickedBalls[k] = round.marks[k] == BallMark::Hit;
    }
    // The difference is the credit as exact Money, already rounded, where win.amount is a double;
    // a refused round has zero on both sides.
    display.announcement = outcomeAnnouncement(round.after.PickCount, round.hits,
                                               round.win.moneyAfter - round.moneyAfterBet);
    return display;
}

std::string outcomeAnnouncement(int picks, int hits, Money win) {
    std::string words = std::to_string(hits) + (hits == 1 ? " hit of " : " hits of ") +
                        std::to_string(picks) + ", ";
    // The money decides, not the hits: 0 hits of 10 at a $0.25 bet credits $0.15 and so reads as a
    // win.
    return words + (win > Money() ? "wins " + formatZeroLed(win) : std::string("no win"));
}

}  // namespace rules
