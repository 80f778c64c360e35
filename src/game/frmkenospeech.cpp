// What FrmKeno's controls say to screen readers beyond their captions.
#include "controls/announcer.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"

namespace game {

namespace {

// "Total Money:" and "$ 100.00" read "Total Money: $ 100.00"; a blank value, the words alone.
QString valueWithItsCaption(const QString& caption, const QString& value) {
    QString words = caption;
    while (!words.isEmpty() && (words.back() == u':' || words.back().isSpace())) {
        words.chop(1);
    }
    const QString shown = value.trimmed();
    return shown.isEmpty() ? words : words + QStringLiteral(": ") + shown;
}

// A pay-table row as one sentence: "8 hits pays $ 300.00", "1 hit pays $ .75".
QString payRow(const QString& hits, const QString& amount) {
    if (hits.isEmpty() || amount.trimmed().isEmpty()) {
        return amount;
    }
    const QString noun = hits == u"1" ? QStringLiteral("hit") : QStringLiteral("hits");
    return QStringLiteral("%1 %2 pays %3").arg(hits, noun, amount.trimmed());
}

}  // namespace

void FrmKeno::describeForScreenReaders() {
    // Each cell is picked and unpicked by its clicks: a check box named by its number.
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        ui_.BtnPick[n]->setCheckable(true);
    }
    // The value labels show bare amounts; a listener also hears what each one is.
    for (const auto& [value, caption] : {std::pair{ui_.LblSpinCount, ui_.lblSpin},
                                         {ui_.LblWinnings, ui_.LblMoney},
                                         {ui_.LblBet, ui_.LblCurBet},
                                         {ui_.Lbllastwin, ui_.lblCurr},
                                         {ui_.LblPickNum, ui_.Lblpicks}}) {
        value->setSpokenPhrase([label = caption](const QString& shown) {
            return valueWithItsCaption(label->caption(), shown);
        });
    }
    for (int k = 1; k <= rules::kPayRows; ++k) {
        ui_.lblWinAmount[k]->setSpokenPhrase([hits = ui_.lblPicksWin[k]](const QString& amount) {
            return payRow(hits->caption(), amount);
        });
    }
    ui_.PNLJACKPOT->setAccessibleDescription(QStringLiteral("Banner"));
    ui_.outcome->setAccessibleDescription(QStringLiteral("Outcome"));
    // A ball reads as the number on it; the description tells it from other numbers on the
    // window, such as the pay table's hit counts.
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        ui_.Label2[k]->setAccessibleDescription(QStringLiteral("Ball"));
    }
}

}  // namespace game
