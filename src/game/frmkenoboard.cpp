// FrmKeno's board: the repaint from the picks and a click on a cell.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "rules/buttonstates.h"
#include "services/messagebox.h"

namespace game {

using rules::CellClick;

void FrmKeno::cleartable() {
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        paintCell(*BtnPick[n], picked(n) ? looks::kPickedRepaint : looks::kUnpickedRepaint);
    }
}

void FrmKeno::BtnPick_Click(const std::int16_t& Index) {
    // While a ball is being revealed the board takes no clicks at all.
    if (BallBusy == 1) {
        return;
    }
    cleartable();
    const CellClick click = clickCell(Index);
    switch (click) {
        case CellClick::RefusedAtMaximum:
            services::MsgBox(QStringLiteral("You Have Reached the Maximum Amount of Numbers"),
                             QStringLiteral("Sorry !!!!"), services::MessageIcon::Information);
            return;
        case CellClick::UnpickedAtMaximum:
            DisplayPay(PickCount);
            showPickCount();
            paintCell(*BtnPick[Index], looks::kUnpickedAtMaximum);
            break;
        case CellClick::Picked:
            paintCell(*BtnPick[Index], looks::kPickedByClick);
            DisplayPay(PickCount);
            showPickCount();
            break;
        case CellClick::Unpicked:
            paintCell(*BtnPick[Index], looks::kUnpickedBelowMaximum);
            DisplayPay(PickCount);
            showPickCount();
            break;
    }
    applyButtons(rules::afterCellClick(click, PickCount));
}

}  // namespace game
