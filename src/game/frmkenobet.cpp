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
    Bet = raisedBet(Bet);
    DisplayPay(PickCount);
    LblBet->setCaption(QString::fromStdString(formatDollar(Bet)));
    applyButtons(afterBetUp(Bet));
}

void FrmKeno::BtnBetDown_Click() {
    Bet = loweredBet(Bet);
    LblBet->setCaption(QString::fromStdString(formatDollar(Bet)));
    applyButtons(afterBetDown(Bet));
    DisplayPay(PickCount);
}

}  // namespace game
