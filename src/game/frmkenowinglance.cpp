// FrmKeno's win at a glance: the row of the pay-table column that paid, reversed until the column
// changes; the hits among the tray's balls; and the outcome in words for screen readers.
#include "controls/announcer.h"
#include "controls/colors.h"
#include "controls/label.h"
#include "game/frmkeno.h"
#include "rules/windisplay.h"

namespace game {

namespace {

// A row's label reversed: its caption in the navy of the window on a bar of its own text's
// colour, so that the row stands out by its brightness as well as its colour, at every zoom. The
// labels of the column are transparent on the navy, so the colours swap back exactly.
void reverse(controls::Label& label) {
    label.setBackColor(label.foreColor());
    label.setForeColor(controls::kNavy);
    label.setTransparent(false);
}

void reverseBack(controls::Label& label) {
    label.setForeColor(label.backColor());
    label.setBackColor(controls::kSystemFace);
    label.setTransparent(true);
}

}  // namespace

void FrmKeno::showWinAtAGlance(const rules::WinDisplay& display) {
    clearPayRowHighlight();
    if (display.payRow >= 1 && display.payRow <= rules::kPayRows) {
        const auto row = static_cast<std::size_t>(display.payRow);
        reverse(*ui_.lblPicksWin[row]);
        reverse(*ui_.lblWinAmount[row]);
        uiState_.highlightedPayRow = display.payRow;
    }
    for (std::size_t k = 1; k <= rules::kDrawnBalls; ++k) {
        if (display.pickedBalls[k]) {
            ui_.Label2[k]->setForeColor(controls::kOrangeRed);
        }
    }
}

void FrmKeno::clearPayRowHighlight() {
    if (uiState_.highlightedPayRow == 0) {
        return;
    }
    const auto row = static_cast<std::size_t>(uiState_.highlightedPayRow);
    reverseBack(*ui_.lblPicksWin[row]);
    reverseBack(*ui_.lblWinAmount[row]);
    uiState_.highlightedPayRow = 0;
}

void FrmKeno::announceOutcome(const rules::WinDisplay& display) {
    ui_.outcome->announce(QString::fromStdString(display.announcement));
}

}  // namespace game
