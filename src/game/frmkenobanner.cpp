// FrmKeno::Timer1_Timer: the banner between games, turning between its two messages.
#include "controls/panel3d.h"
#include "game/frmkeno.h"

namespace game {

void FrmKeno::Timer1_Timer() {
    if (BannerFlag == 0) {
        PNLJACKPOT->setCaption(QStringLiteral(" Play From 2 to 10 Numbers !"));
        BannerFlag = 1;
    } else {
        // The bet-range message, worded like the pick-range one.
        PNLJACKPOT->setCaption(QStringLiteral(" Bet From $0.25 to $5.00 !"));
        BannerFlag = 0;
    }
}

}  // namespace game
