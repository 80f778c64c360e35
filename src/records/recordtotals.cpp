// RecordTotals: sums, the best win and the runs without a win, one game after the other.
#include "records/recordtotals.h"

#include <algorithm>

namespace records {

std::optional<double> RecordTotals::returnPercent() const {
    if (staked.units() <= 0) {
        return std::nullopt;
    }
    return 100.0 * static_cast<double>(won.units()) / static_cast<double>(staked.units());
}

void RecordTotals::add(const GameRecord& game) {
    ++games;
    staked += game.bet;
    won += game.win;
    if (game.win > rules::Money()) {
        losingRun = 0;
        if (!bestWin || game.win > bestWin->win) {
            bestWin = game;
        }
    } else {
        ++losingRun;
        longestLosingRun = std::max(longestLosingRun, losingRun);
    }
}

}  // namespace records
