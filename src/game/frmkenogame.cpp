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
    if (uiState_.gameDepth > 0) {
        uiState_.playHeld = true;
        return;
    }
    // The buttons are disabled while the game runs, and the focus leaves the play button for the
    // board; when the game is over it comes back where it was, so that Enter plays again and
    // never touches the card.
    const QPointer<QWidget> focusAtStart = focusWidget();
    ++uiState_.gameDepth;
    updateCommands();
    const PlayRefusal refusal = playGame();
    --uiState_.gameDepth;
    updateCommands();
    if (focusAtStart != nullptr && focusAtStart->isEnabled() && focusAtStart != focusWidget()) {
        focusAtStart->setFocus(Qt::OtherFocusReason);
    }
    if (offersNewGame(refusal)) {
        offerNewGame();
    }
    if (uiState_.playHeld) {
        uiState_.playHeld = false;
        if (ui_.btnplay->isEnabled() && state_.playable()) {
            QTimer::singleShot(0, this, &FrmKeno::BtnPlay_Click);
        }
    }
}

PlayRefusal FrmKeno::playGame() {
    ++state_.SpinCount;
    ui_.LblSpinCount->setCaption(QString::number(state_.SpinCount));
    services::setScreenPointer(services::kPointerHourglass);
    ui_.Timer1->stop();
    ui_.PNLJACKPOT->setCaption(QString());
    applyButtons(whenGameStarts());

    const PlayRefusal refusal = refusalToPlay(state_.Money, state_.Bet);
    if (refusal != PlayRefusal::None) {
        ui_.PNLJACKPOT->setCaption(refusal == PlayRefusal::OutOfMoney
                                       ? QStringLiteral("Sorry Your Out Of Money !!")
                                       : QStringLiteral("Not Enough Credits !!!"));
        services::setScreenPointer(services::kPointerDefault);
        applyButtons(afterRefusal(refusal));
        return refusal;
    }

    state_.Money -= state_.Bet;
    ui_.LblWinnings->setCaption(QString::fromStdString(formatDollar(state_.Money)));
    sounds_.newGame();
    hideAndParkBalls();
    cleartable();
    DisplayPay(state_.PickCount);

    const DrawnBalls balls = state_.draw(random_);
    for (int k = 1; k <= kDrawnBalls; ++k) {
        ui_.Label2[k]->setCaption(QString::number(balls[static_cast<std::size_t>(k)]));
    }

    std::int16_t hits = 0;
    for (std::int16_t k = 1; k <= kDrawnBalls; ++k) {
        BallDrop(k, hits);
    }
    CalcWin(hits, state_.PickCount);

    // Play comes back only for a card that can win: a board click during the win sound may have
    // left fewer than two picks, and a press then would take a bet that nothing can pay.
    applyButtons(afterGame(state_, state_.Bet, state_.Money));
    services::setScreenPointer(services::kPointerCustom);
    ui_.Timer1->start();
    return PlayRefusal::None;
}

}  // namespace game
