// FrmKeno's bet buttons: the bet a step up or down, as the rules allow.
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
    DisplayPay(state_.PickCount);
    ui_.LblBet->setCaption(QString::fromStdString(formatDollar(state_.Bet)));
    applyButtons(afterBetUp(state_.Bet));
}

void FrmKeno::BtnBetDown_Click() {
    state_.Bet = loweredBet(state_.Bet);
    ui_.LblBet->setCaption(QString::fromStdString(formatDollar(state_.Bet)));
    applyButtons(afterBetDown(state_.Bet));
    DisplayPay(state_.PickCount);
}

}  // namespace game
