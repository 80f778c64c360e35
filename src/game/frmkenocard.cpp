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
        paintCell(*BtnPick[n], looks::kUnpickedBelowMaximum);
    }
    quickPick(random_);
    // Every quick-picked cell looks like any other pick, whichever number came first: a mark on
    // one cell alone would tell the player nothing.
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (picked(n)) {
            paintCell(*BtnPick[n], looks::kPickedByClick);
        }
    }
    showPickCount();
    DisplayPay(PickCount);
}

void FrmKeno::BtnWCard_Click() {
    Timer1.start();
    applyButtons(rules::afterTrashCard());
    // One pick hides every row of the pay-table column.
    const std::int16_t onePick = 1;
    DisplayPay(onePick);
    clearPicks();
    showPickCount();
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*BtnPick[n], looks::kUnpickedRepaint);
    }
}

}  // namespace game
