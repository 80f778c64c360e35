// FrmKeno::DisplayPay: the pay-table column for a pick count at the current bet.
#include "controls/label.h"
#include "game/frmkeno.h"
#include "rules/paytable.h"

namespace game {

using rules::PayTable;

void FrmKeno::DisplayPay(const std::int16_t& Count) {
    if (Count == 1) {
        // One pick pays nothing: every row goes, the captions stay for the next count.
        for (int r = 1; r <= rules::kPayRows; ++r) {
            ui_.lblPicksWin[r]->hide();
            ui_.lblWinAmount[r]->hide();
        }
        return;
    }
    if (Count < rules::kMinPicks || Count > rules::kMaxPicks) {
        return;
    }
    const auto rows = PayTable::displayRows(Count);
    const int n = static_cast<int>(rows.size());
    for (int r = 1; r <= n; ++r) {
        ui_.lblPicksWin[r]->show();
    }
    for (int r = 1; r <= n; ++r) {
        ui_.lblPicksWin[r]->setCaption(QString::number(rows[r - 1].hits));
    }
    for (int r = 1; r <= n; ++r) {
        ui_.lblWinAmount[r]->show();
    }
    for (int r = 1; r <= n; ++r) {
        const rules::PayRow& row = rows[r - 1];
        const double amount = PayTable::amountAt(row.shownMultiplier, state_.Bet);
        ui_.lblWinAmount[r]->setCaption(
            QString::fromStdString(PayTable::formatAmount(amount, row.format)));
    }
    for (int r = n + 1; r <= rules::kPayRows; ++r) {
        ui_.lblWinAmount[r]->hide();
        ui_.lblPicksWin[r]->hide();
    }
}

}  // namespace game
