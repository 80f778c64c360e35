// FrmKeno's bet buttons: the bet a step up or down, as the rules allow; and Maximum Bet, the bet
// raised as far as Bet Up goes.
#include "controls/command3d.h"
#include "controls/label.h"
#include "game/frmkeno.h"
#include "rules/amountformat.h"
#include "rules/bet.h"
#include "rules/buttonstates.h"

namespace game {

using namespace rules;

// Bet up rescales the pay-table column before it shows the bet, bet down after.
void FrmKeno::BtnBetUp_Click() {
    state_.Bet = raisedBet(state_.Bet);
    showRaisedBet(afterBetUp(state_.Bet));
}

void FrmKeno::BtnBetDown_Click() {
    state_.Bet = loweredBet(state_.Bet);
    ui_.LblBet->setCaption(QString::fromStdString(formatDollar(state_.Bet)));
    applyButtons(afterBetDown(state_.Bet));
    DisplayPay(state_.PickCount);
}

void FrmKeno::maximumBet() {
    // Refused wherever a press of Bet Up would be: during a game, at the largest bet already,
    // with no money left to raise it.
    if (!allowed(Command::MaximumBet) || !betUpAvailable()) {
        return;
    }
    const Money before = state_.Bet;
    state_.Bet = rules::maximumBet(before);
    showRaisedBet(afterMaximumBet(before));
}

bool FrmKeno::betUpAvailable() const {
    return ui_.Btnbetup->isEnabled();
}

void FrmKeno::showRaisedBet(const ButtonStates& states) {
    DisplayPay(state_.PickCount);
    ui_.LblBet->setCaption(QString::fromStdString(formatDollar(state_.Bet)));
    applyButtons(states);
}

}  // namespace game
