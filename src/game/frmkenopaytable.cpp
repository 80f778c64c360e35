// FrmKeno::DisplayPay: the pay-table column for a pick count at the current bet. A column that
// changes loses the highlight of the row that paid the last game.
#include "controls/label.h"
#include "game/frmkeno.h"
#include "rules/paycolumn.h"

namespace game {

void FrmKeno::DisplayPay(const std::int16_t& Count) {
    const rules::PayColumn column = rules::payColumn(Count, state_.Bet);
    switch (column.change) {
        case rules::PayColumn::Change::Keep:
            return;
        case rules::PayColumn::Change::HideAll:
            clearPayRowHighlight();
            // The captions stay for the next count.
            for (int r = 1; r <= rules::kPayRows; ++r) {
                ui_.lblPicksWin[r]->hide();
                ui_.lblWinAmount[r]->hide();
            }
            return;
        case rules::PayColumn::Change::ShowRows:
            break;
    }
    clearPayRowHighlight();
    const int n = column.rows;
    for (int r = 1; r <= n; ++r) {
        ui_.lblPicksWin[r]->show();
    }
    for (int r = 1; r <= n; ++r) {
        ui_.lblPicksWin[r]->setCaption(QString::number(column.lines[r - 1].hits));
    }
    for (int r = 1; r <= n; ++r) {
        ui_.lblWinAmount[r]->show();
    }
    for (int r = 1; r <= n; ++r) {
        ui_.lblWinAmount[r]->setCaption(QString::fromStdString(column.lines[r - 1].amount));
    }
    for (int r = n + 1; r <= rules::kPayRows; ++r) {
        ui_.lblWinAmount[r]->hide();
        ui_.lblPicksWin[r]->hide();
    }
}

}  // namespace game
