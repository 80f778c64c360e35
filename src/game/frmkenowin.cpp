// FrmKeno::CalcWin: pays the game's win, announces it with a sound and shows the last win.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "game/rules/amountformat.h"
#include "game/rules/paytable.h"

namespace game {

void FrmKeno::CalcWin(const std::int16_t& Hits, const std::int16_t& Counter) {
    const double win = rules::PayTable::creditedAmount(Counter, Hits, Bet).value_or(0.0);
    Money += rules::Money::fromDoubleRounded(win);

    auto announce = [&](const char* sound) {
        PNLJACKPOT->setCaption(QStringLiteral("Winner  ") +
                               QString::fromStdString(rules::formatDollar(win)));
        playSound(sound);
        LblWinnings->setCaption(QString::fromStdString(rules::formatDollar(Money)));
    };
    if (win > 0.1 && win < 49.99) {
        announce("c:\\windows\\change.wav");
    }
    if (win > 50) {
        announce("c:\\windows\\chunk.wav");
    }
    Lbllastwin->setCaption(QString::fromStdString(rules::formatZeroLed(win)));
}

}  // namespace game
