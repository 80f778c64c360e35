// FrmKeno::CalcWin: pays the game's win, announces it with a sound and shows the last win.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "rules/amountformat.h"
#include "rules/win.h"

namespace game {

namespace {
// The sound that announces a win, or none.
const char* soundOf(rules::WinSound sound) {
    switch (sound) {
        case rules::WinSound::Small:
            return "c:\\windows\\change.wav";
        case rules::WinSound::Big:
            return "c:\\windows\\chunk.wav";
        case rules::WinSound::None:
            break;
    }
    return nullptr;
}
}  // namespace

void FrmKeno::CalcWin(const std::int16_t& Hits, const std::int16_t& Counter) {
    const rules::Win win = rules::settleWin(Counter, Hits, state_.Bet, state_.Money);
    state_.Money = win.moneyAfter;
    if (const char* sound = soundOf(win.sound)) {
        ui_.PNLJACKPOT->setCaption(QStringLiteral("Winner  ") +
                                   QString::fromStdString(rules::formatDollar(win.amount)));
        playSound(sound);
        ui_.LblWinnings->setCaption(QString::fromStdString(rules::formatDollar(state_.Money)));
    }
    ui_.Lbllastwin->setCaption(QString::fromStdString(rules::formatZeroLed(win.amount)));
}

}  // namespace game
