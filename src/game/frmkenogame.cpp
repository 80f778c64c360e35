// FrmKeno::BtnPlay_Click: one whole game, from the bet to the win, inside one handler.
#include <QPointer>
#include <QTimer>

#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "rules/amountformat.h"
#include "rules/buttonstates.h"
#include "rules/playrefusal.h"
#include "services/screenpointer.h"
#include "sound/soundeffects.h"

namespace game {

using namespace rules;

void FrmKeno::BtnPlay_Click() {
    // The win sound lets board clicks run, and one of them can enable the play button while the
    // game still runs. A press then must not start a game inside the game: it is held, and the
    // next game starts as soon as this one has ended, if the card can still be played.
    if (gameDepth_ > 0) {
        playHeld_ = true;
        return;
    }
    // The buttons are disabled while the game runs, and the focus leaves the play button for the
    // board; when the game is over it comes back where it was, so that Enter plays again and
    // never touches the card.
    const QPointer<QWidget> focusAtStart = focusWidget();
    ++gameDepth_;
    updateCommands();
    const PlayRefusal refusal = playGame();
    --gameDepth_;
    updateCommands();
    if (focusAtStart != nullptr && focusAtStart->isEnabled() && focusAtStart != focusWidget()) {
        focusAtStart->setFocus(Qt::OtherFocusReason);
    }
    if (offersNewGame(refusal)) {
        offerNewGame();
    }
    if (playHeld_) {
        playHeld_ = false;
        if (btnplay->isEnabled() && playable()) {
            QTimer::singleShot(0, this, &FrmKeno::BtnPlay_Click);
        }
    }
}

PlayRefusal FrmKeno::playGame() {
    ++SpinCount;
    LblSpinCount->setCaption(QString::number(SpinCount));
    services::setScreenPointer(services::kPointerHourglass);
    Timer1.stop();
    PNLJACKPOT->setCaption(QString());
    applyButtons(whenGameStarts());

    const PlayRefusal refusal = refusalToPlay(Money, Bet);
    if (refusal != PlayRefusal::None) {
        PNLJACKPOT->setCaption(refusal == PlayRefusal::OutOfMoney
                                   ? QStringLiteral("Sorry Your Out Of Money !!")
                                   : QStringLiteral("Not Enough Credits !!!"));
        services::setScreenPointer(services::kPointerDefault);
        applyButtons(afterRefusal(refusal));
        return refusal;
    }

    Money -= Bet;
    LblWinnings->setCaption(QString::fromStdString(formatDollar(Money)));
    sounds_.newGame();
    hideAndParkBalls();
    cleartable();
    DisplayPay(PickCount);

    const DrawnBalls balls = draw(random_);
    for (int k = 1; k <= kDrawnBalls; ++k) {
        Label2[k]->setCaption(QString::number(balls[static_cast<std::size_t>(k)]));
    }

    std::int16_t hits = 0;
    for (std::int16_t k = 1; k <= kDrawnBalls; ++k) {
        BallDrop(k, hits);
    }
    CalcWin(hits, PickCount);

    // Play comes back only for a card that can win: a board click during the win sound may have
    // left fewer than two picks, and a press then would take a bet that nothing can pay.
    applyButtons(afterGame(*this, Bet, Money));
    services::setScreenPointer(services::kPointerCustom);
    Timer1.start();
    return PlayRefusal::None;
}

}  // namespace game
