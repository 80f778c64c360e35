// FrmKeno::newGame: starting over with fresh money, the way out for a player who has lost it all,
// and the question that offers it when play is refused for want of money.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "rules/amountformat.h"
#include "rules/buttonstates.h"
#include "rules/playrefusal.h"
#include "services/messagebox.h"
#include "services/screenpointer.h"

namespace game {

using namespace rules;

namespace {
QString startAgainQuestion() {
    return QStringLiteral("Start a new game with ") +
           QString::fromStdString(formatDollar(kStartingMoney)) + QLatin1Char('?');
}
}  // namespace

void FrmKeno::newGame() {
    if (!allowed(Command::NewGame)) {
        return;
    }
    // Money left is the player's to lose only by choice; a player out of money has nothing to
    // lose and is not asked.
    if (!outOfMoney(state_.Money) &&
        !services::askYesNo(startAgainQuestion(), QStringLiteral("New Game"))) {
        return;
    }
    startOver();
}

void FrmKeno::offerNewGame() {
    // Play was refused for want of money: the way on is offered at once, and Yes, the default,
    // starts over as Ctrl+N does. No leaves the player where they are.
    if (services::askYesNo(QStringLiteral("You are out of money. ") + startAgainQuestion(),
                           QStringLiteral("New Game"), services::DefaultAnswer::Yes)) {
        newGame();
    }
}

void FrmKeno::startOver() {
    // What games and picks change goes back to how the window was laid out; the load handler
    // then sets the start-up values as it did when the program started.
    ui_.LblSpinCount->setCaption(QString());
    ui_.LblPickNum->setCaption(QString());
    ui_.PNLJACKPOT->setCaption(QString());
    clearPayRowHighlight();
    for (int r = 1; r <= kPayRows; ++r) {
        ui_.lblPicksWin[r]->setCaption(QString());
        ui_.lblWinAmount[r]->setCaption(QString());
        ui_.lblPicksWin[r]->show();
        ui_.lblWinAmount[r]->show();
    }
    for (int n = 1; n <= kBoardNumbers; ++n) {
        paintCell(*ui_.BtnPick[n], looks::kLaidOut);
    }
    applyButtons(atStartOver());
    state_.clear();
    services::setScreenPointer(services::kPointerDefault);
    Form_Load();
}

}  // namespace game
