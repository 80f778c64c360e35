// payColumn: the pay table's rows for a pick count, each amount at the bet in its row's format.
#include "rules/paycolumn.h"

#include "rules/paytable.h"

namespace rules {

PayColumn payColumn(int picks, Money bet) {
    PayColumn column;
    if (picks == 1) {
        column.change = PayColumn::Change::HideAll;
        return column;
    }
    if (picks < kMinPicks || picks > kMaxPicks) {
        return column;
    }
    const auto rows = PayTable::displayRows(picks);
    column.change = PayColumn::Change::ShowRows;
    column.rows = static_cast<int>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        column.lines[r] = {rows[r].hits,
                           PayTable::formatAmount(PayTable::amountAt(rows[r].shownMultiplier, bet),
                                                  rows[r].format)};
    }
    return column;
}

}  // namespace rules
