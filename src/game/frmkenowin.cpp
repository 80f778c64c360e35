// FrmKeno::CalcWin: pays the game's win, announces it with a sound and shows the last win.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "rules/amountformat.h"
#include "rules/paytable.h"
#include "rules/winsound.h"

namespace game {

void FrmKeno::CalcWin(const std::int16_t& Hits, const std::int16_t& Counter) {
    const double win = rules::PayTable::creditedAmount(Counter, Hits, state_.Bet).value_or(0.0);
    state_.Money += rules::Money::fromDoubleRounded(win);

    auto announce = [&](const char* sound) {
        ui_.PNLJACKPOT->setCaption(QStringLiteral("Winner  ") +
                                   QString::fromStdString(rules::formatDollar(win)));
        playSound(sound);
        ui_.LblWinnings->setCaption(QString::fromStdString(rules::formatDollar(state_.Money)));
    };
    switch (rules::winSound(win)) {
        case rules::WinSound::Small:
            announce("c:\\windows\\change.wav");
            break;
        case rules::WinSound::Big:
            announce("c:\\windows\\chunk.wav");
            break;
        case rules::WinSound::None:
            break;
    }
    ui_.Lbllastwin->setCaption(QString::fromStdString(rules::formatZeroLed(win)));
}

}  // namespace game
