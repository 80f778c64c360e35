// FrmKeno's board: the repaint from the picks and a click on a cell.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "rules/buttonstates.h"
#include "services/messagebox.h"

namespace game {

using rules::CellClick;

// Only the looks change here, never the picks, so it can run at any moment; a mark that a click or
// a game left on a cell is lost.
void FrmKeno::cleartable() {
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*ui_.BtnPick[n],
                  state_.picked(n) ? looks::kPickedRepaint : looks::kUnpickedRepaint);
    }
}

// Index is the cell's own number, counted from 1, and is used unchanged for both the state and
// BtnPick.
void FrmKeno::BtnPick_Click(const std::int16_t& Index) {
    if (!rules::boardTakesClick(uiState_)) {
        // During auto play the click is the player's stop, and nothing else.
        stopAutoPlay();
        return;
    }
    // The full repaint comes before the click's own look; done after it, it would paint over the
    // special look given to the clicked cell below.
    cleartable();
    const CellClick click = state_.clickCell(Index);
    switch (click) {
        case CellClick::RefusedAtMaximum:
            services::MsgBox(QStringLiteral("You Have Reached the Maximum Amount of Numbers"),
                             QStringLiteral("Sorry !!!!"), services::MessageIcon::Information);
            // Nothing was picked, so the pay table, the pick count and the buttons stay as they
            // are.
            return;
        case CellClick::UnpickedAtMaximum:
            DisplayPay(state_.PickCount);
            showPickCount();
            paintCell(*ui_.BtnPick[Index], looks::kUnpickedAtMaximum);
            break;
        case CellClick::Picked:
            paintCell(*ui_.BtnPick[Index], looks::kPickedByClick);
            DisplayPay(state_.PickCount);
            showPickCount();
            break;
        case CellClick::Unpicked:
            paintCell(*ui_.BtnPick[Index], looks::kUnpickedBelowMaximum);
            DisplayPay(state_.PickCount);
            showPickCount();
            break;
    }
    applyButtons(rules::afterCellClick(click, state_.PickCount));
}

}  // namespace game
