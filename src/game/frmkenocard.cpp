// FrmKeno's whole-card buttons: quick pick and trash card.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "rules/buttonstates.h"

namespace game {

void FrmKeno::BtnQuik_Click() {
    applyButtons(rules::afterQuickPick());
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*ui_.BtnPick[n], looks::kUnpickedBelowMaximum);
    }
    state_.quickPick(random_);
    // Every quick-picked cell looks like any other pick, whichever number came first: a mark on
    // one cell alone would tell the player nothing.
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (state_.picked(n)) {
            paintCell(*ui_.BtnPick[n], looks::kPickedByClick);
        }
    }
    showPickCount();
    DisplayPay(state_.PickCount);
}

void FrmKeno::BtnWCard_Click() {
    ui_.Timer1->start();
    applyButtons(rules::afterTrashCard());
    // One pick hides every row of the pay-table column.
    const std::int16_t onePick = 1;
    DisplayPay(onePick);
    state_.clearPicks();
    showPickCount();
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*ui_.BtnPick[n], looks::kUnpickedRepaint);
    }
}

}  // namespace game
