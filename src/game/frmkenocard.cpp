// FrmKeno's whole-card buttons: quick pick and trash card.
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "game/rules/numberchooser.h"
#include "game/rules/randomsource.h"

namespace game {

void FrmKeno::BtnQuik_Click() {
    btnplay->setEnabled(true);
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*BtnPick[n], looks::kUnpickedBelowMaximum);
        PickBoard[n] = 0;
    }
    random_.reseed();
    for (int i = 1; i <= rules::kMaxPicks; ++i) {
        const std::int16_t n = rules::nextQuickPick(PickBoard, random_.next());
        PickBoard[n] = 1;
        QuickPicks[i] = n;
    }
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (PickBoard[n] == 1) {
            paintCell(*BtnPick[n], looks::kPickedByClick);
        }
    }
    // Every quick-picked cell looks like any other pick, whichever number came first: a mark on
    // one cell alone would tell the player nothing.
    PickCount = rules::kMaxPicks;
    showPickCount();
    DisplayPay(PickCount);
}

void FrmKeno::BtnWCard_Click() {
    Timer1.start();
    btnplay->setEnabled(false);
    PickCount = 1;
    DisplayPay(PickCount);
    PickCount = 0;
    showPickCount();
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*BtnPick[n], looks::kUnpickedRepaint);
        PickBoard[n] = 0;
    }
}

}  // namespace game
