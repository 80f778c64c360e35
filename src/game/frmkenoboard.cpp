// FrmKeno's board: the repaint from the picks and a click on a cell.
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "services/messagebox.h"

namespace game {

void FrmKeno::cleartable() {
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (PickBoard[n] == 0) {
            paintCell(*BtnPick[n], looks::kUnpickedRepaint);
        } else if (PickBoard[n] == 1) {
            paintCell(*BtnPick[n], looks::kPickedRepaint);
        }
    }
}

void FrmKeno::BtnPick_Click(const std::int16_t& Index) {
    // While a ball is being revealed the board takes no clicks at all.
    if (BallBusy == 1) {
        return;
    }
    cleartable();
    if (PickCount >= rules::kMaxPicks) {
        if (PickBoard[Index] == 0) {
            services::MsgBox(QStringLiteral("You Have Reached the Maximum Amount of Numbers"),
                             QStringLiteral("Sorry !!!!"), services::MessageIcon::Information);
            return;
        }
        PickBoard[Index] = 0;
        --PickCount;
        DisplayPay(PickCount);
        showPickCount();
        paintCell(*BtnPick[Index], looks::kUnpickedAtMaximum);
        return;
    }
    if (PickBoard[Index] == 0) {
        paintCell(*BtnPick[Index], looks::kPickedByClick);
        ++PickCount;
        DisplayPay(PickCount);
        PickBoard[Index] = 1;
        showPickCount();
    } else {
        paintCell(*BtnPick[Index], looks::kUnpickedBelowMaximum);
        --PickCount;
        DisplayPay(PickCount);
        showPickCount();
        PickBoard[Index] = 0;
    }
    if (PickCount == 1) {
        btnplay->setEnabled(false);
    } else if (PickCount >= rules::kMinPicks) {
        btnplay->setEnabled(true);
    }
}

}  // namespace game
