// FrmKeno::Timer1_Timer: the banner between games, turning between its two messages.
#include "controls/panel3d.h"
#include "game/frmkeno.h"

namespace game {

void FrmKeno::Timer1_Timer() {
    if (uiState_.BannerFlag == 0) {
        ui_.PNLJACKPOT->setCaption(QStringLiteral(" Play From 2 to 10 Numbers !"));
        uiState_.BannerFlag = 1;
    } else {
        // The bet-range message, worded like the pick-range one.
        ui_.PNLJACKPOT->setCaption(QStringLiteral(" Bet From $0.25 to $5.00 !"));
        uiState_.BannerFlag = 0;
    }
}

}  // namespace game
