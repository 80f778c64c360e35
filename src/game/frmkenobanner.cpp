// FrmKeno::Timer1_Timer: the banner between games, turning between its two messages.
#include "controls/panel3d.h"
#include "game/frmkeno.h"

namespace game {

void FrmKeno::Timer1_Timer() {
    const rules::BannerTick tick = rules::bannerTick(uiState_.BannerFlag);
    // The bet-range message is worded like the pick-range one.
    ui_.PNLJACKPOT->setCaption(tick.message == rules::BannerMessage::PickRange
                                   ? QStringLiteral(" Play From 2 to 10 Numbers !")
                                   : QStringLiteral(" Bet From $0.25 to $5.00 !"));
    uiState_.BannerFlag = tick.nextFlag;
}

}  // namespace game
