// FrmKeno::BtnPlay_Click: one whole press of play, from the bet to the win, inside one handler:
// the rules decide the round, the handler shows it at the pace of its sounds, and the game is
// recorded once it has ended.
#include <QPointer>
#include <QTimer>

#include "controls/announcer.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "records/recordsstore.h"
#include "rules/amountformat.h"
#include "rules/buttonstates.h"
#include "rules/playrefusal.h"
#include "rules/round.h"
#include "rules/windisplay.h"
#include "services/screenpointer.h"
#include "sound/soundeffects.h"
#include "windows/statisticswindow.h"

namespace game {

using namespace rules;

void FrmKeno::BtnPlay_Click() {
    if (pressOfPlay(uiState_) == PlayPress::Hold) {
        uiState_.playHeld = true;
        return;
    }
    // The buttons are disabled while the game runs, and the focus leaves the play button for the
    // board; when the game is over it comes back where it was, so that Enter plays again and
    // never touches the card.
    const QPointer<QWidget> focusAtStart = focusWidget();
    ++uiState_.gameDepth;
    updateCommands();
    const Round round = playGame();
    --uiState_.gameDepth;
    if (uiState_.autoPlaying()) {
        afterAutoPlayGame(round);
    }
    updateCommands();
    if (focusAtStart != nullptr && focusAtStart->isEnabled() && focusAtStart != focusWidget()) {
        focusAtStart->setFocus(Qt::OtherFocusReason);
    }
    if (offersNewGame(round.refusal)) {
        offerNewGame();
    }
    const bool startHeld = heldPressStarts(uiState_, ui_.btnplay->isEnabled(), state_);
    uiState_.playHeld = false;
    if (startHeld) {
        QTimer::singleShot(0, this, &FrmKeno::BtnPlay_Click);
    }
}

Round FrmKeno::playGame() {
    const Round round = playRound(state_, random_);
    state_.SpinCount = round.spinCount;
    ui_.LblSpinCount->setCaption(QString::number(state_.SpinCount));
    services::setScreenPointer(services::kPointerHourglass);
    ui_.Timer1->stop();
    ui_.PNLJACKPOT->setCaption(QString());
    ui_.outcome->clear();
    applyButtons(whenGameStarts());

    if (round.refusal != PlayRefusal::None) {
        ui_.PNLJACKPOT->setCaption(round.refusal == PlayRefusal::OutOfMoney
                                       ? QStringLiteral("Sorry Your Out Of Money !!")
                                       : QStringLiteral("Not Enough Credits !!!"));
        services::setScreenPointer(services::kPointerDefault);
        applyButtons(afterRefusal(round.refusal));
        return round;
    }

    state_.Money = round.moneyAfterBet;
    ui_.LblWinnings->setCaption(QString::fromStdString(formatDollar(state_.Money)));
    sounds_.newGame();
    hideAndParkBalls();
    cleartable();
    DisplayPay(state_.PickCount);

    state_.DrawBoard = round.after.DrawBoard;
    for (int k = 1; k <= kDrawnBalls; ++k) {
        ui_.Label2[k]->setCaption(QString::number(round.balls[static_cast<std::size_t>(k)]));
    }

    // Each ball is shown from its label and the marks, and the win from the hits counted on the
    // way: what the round decided, at the pace of the sounds.
    std::int16_t hits = 0;
    for (std::int16_t k = 1; k <= kDrawnBalls; ++k) {
        BallDrop(k, hits);
    }
    // The row that pays and the hits in the tray show with the banner's win, before its sound.
    const WinDisplay display = winDisplay(round);
    showWinAtAGlance(display);
    CalcWin(hits, state_.PickCount);
    // The game has ended: it is recorded before anything tells its end, so that every game whose
    // end was told is in the records.
    recordGame(round);
    announceOutcome(display);

    // Play comes back only for a card that can win: a board click during the win sound may have
    // left fewer than two picks, and a press then would take a bet that nothing can pay.
    applyButtons(afterGame(state_, state_.Bet, state_.Money));
    services::setScreenPointer(services::kPointerCustom);
    ui_.Timer1->start();
    return round;
}

void FrmKeno::recordGame(const Round& round) {
    // The card as it was drawn, which a click during the win's sound may have changed since, and
    // the win as it was credited.
    records_.record(records::GameRecord::of(records::utcNow(), round.after, round.balls, state_.Bet,
                                            round.win.moneyAfter - round.moneyAfterBet,
                                            state_.Money));
    // An open statistics window reads the records again once the game's handler is done: the
    // reading takes its time after the game, never in it.
    if (statistics_ != nullptr && statistics_->isVisible()) {
        QTimer::singleShot(0, statistics_.get(), &windows::StatisticsWindow::refresh);
    }
}

}  // namespace game
