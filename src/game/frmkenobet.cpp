// FrmKeno's bet buttons: the bet up and down by a step within its limits.
#include "controls/command3d.h"
#include "controls/label.h"
#include "game/frmkeno.h"
#include "game/rules/amountformat.h"

namespace game {

using namespace rules;

void FrmKeno::BtnBetUp_Click() {
    Bet += kBetStep;
    DisplayPay(PickCount);
    LblBet->setCaption(QString::fromStdString(formatDollar(Bet)));
    if (Bet < kLargestBet) {
        btnbetdown->setEnabled(true);
    } else {
        Btnbetup->setEnabled(false);
    }
}

void FrmKeno::BtnBetDown_Click() {
    if (Bet >= kSmallestBet + kBetStep) {
        Bet -= kBetStep;
    } else {
        btnbetdown->setEnabled(false);
    }
    LblBet->setCaption(QString::fromStdString(formatDollar(Bet)));
    Btnbetup->setEnabled(true);
    if (Bet == kSmallestBet) {
        btnbetdown->setEnabled(false);
    }
    DisplayPay(PickCount);
}

}  // namespace game
