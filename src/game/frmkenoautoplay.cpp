// FrmKeno's auto play: the dialog, the run of games, each a press of play, the pauses between
// them with the banner saying where the run is, and the player's stop by a key or a click.
#include <QApplication>
#include <QTimer>

#include "controls/command3d.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "rules/buttonstates.h"
#include "rules/round.h"
#include "services/eventwait.h"
#include "windows/autoplaydialog.h"

namespace game {

using namespace rules;

windows::AutoPlayDialog& FrmKeno::autoPlayDialog() {
    if (autoPlayDialog_ == nullptr) {
        autoPlayDialog_ = std::make_unique<windows::AutoPlayDialog>(this);
        // Started once the dialog's own click is over, so that the run does not play inside it.
        connect(autoPlayDialog_.get(), &windows::AutoPlayDialog::started, this,
                [this](const AutoPlayPlan& plan) {
                    QTimer::singleShot(0, this, [this, plan] { runAutoPlay(plan); });
                });
    }
    return *autoPlayDialog_;
}

bool FrmKeno::playAvailable() const {
    return ui_.btnplay->isEnabled();
}

void FrmKeno::showAutoPlay() {
    if (allowed(Command::AutoPlay) && playAvailable()) {
        autoPlayDialog().offer(state_.Money);
    }
}

void FrmKeno::runAutoPlay(const AutoPlayPlan& plan) {
    // Whatever came between the dialog's Start and now may have left nothing to play.
    if (!allowed(Command::AutoPlay) || !playAvailable()) {
        return;
    }
    uiState_.autoPlay.emplace(plan);
    qApp->installEventFilter(this);
    updateCommands();
    while (uiState_.autoPlaying()) {
        BtnPlay_Click();
        if (!uiState_.autoPlaying()) {
            break;
        }
        const bool stopped = services::processEventsFor(
            pauseBetweenGames(drawSpeed()), [this] { return uiState_.autoPlay->stopAsked(); });
        if (stopped) {
            endAutoPlay(AutoPlayStop::ByPlayer);
        }
    }
}

void FrmKeno::afterAutoPlayGame(const Round& round) {
    // A refused press ends the run as it is: the refusal stays in the banner, its buttons as
    // they are, and the player out of money is offered a new game as after any press.
    if (round.refusal != PlayRefusal::None) {
        endAutoPlay(std::nullopt);
        return;
    }
    const Money win = round.win.moneyAfter - round.moneyAfterBet;
    if (const std::optional<AutoPlayStop> stop = uiState_.autoPlay->afterGame(win, state_.Money)) {
        endAutoPlay(stop);
        return;
    }
    // Between two games of the run the buttons stay off, as during a game, and the banner keeps
    // its word on where the run is until the next game clears it.
    ui_.Timer1->stop();
    applyButtons(whenGameStarts());
    ui_.PNLJACKPOT->setCaption(QString::fromStdString(uiState_.autoPlay->banner()));
}

void FrmKeno::endAutoPlay(std::optional<AutoPlayStop> stop) {
    uiState_.autoPlay.reset();
    qApp->removeEventFilter(this);
    if (stop) {
        // The buttons as the last game left them, even when the run stops between two games;
        // the banner says why the run ended until the timer's next message.
        applyButtons(afterGame(state_, state_.Bet, state_.Money));
        ui_.PNLJACKPOT->setCaption(QString::fromStdString(stopBanner(*stop)));
        ui_.Timer1->start();
    }
    updateCommands();
}

void FrmKeno::stopAutoPlay() {
    if (allowed(Command::StopAutoPlay)) {
        uiState_.autoPlay->stopAfterThisGame();
    }
}

bool FrmKeno::inputStopsAutoPlay(QObject* watched, QEvent* event) const {
    if (!uiState_.autoPlaying() || !watched->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<const QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
            return widget->window() == this;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return widget == designArea_ || designArea_->isAncestorOf(widget);
        default:
            return false;
    }
}

}  // namespace game
