// FrmKeno's bet buttons and the banner that alternates between games.
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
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

void FrmKeno::Timer1_Timer() {
    if (BannerFlag == 0) {
        PNLJACKPOT->setCaption(QStringLiteral(" Play From 2 to 10 Numbers !"));
        BannerFlag = 1;
    } else {
        // The bet-range message, worded like the pick-range one.
        PNLJACKPOT->setCaption(QStringLiteral(" Bet From $0.25 to $5.00 !"));
        BannerFlag = 0;
    }
}

}  // namespace game
