// Cards and bets taken from the rules, for the window tests that need one without restating the
// game's limits: a card of the most picks the game takes, and the bets the bet up button steps
// through.
#pragma once

#include <QList>

#include "rules/money.h"

namespace testsupport {

// kMaxPicks numbers spread over both halves of the board, in the order to pick them.
QList<int> fullCard();
// The bet after `presses` presses of bet up from the smallest bet.
rules::Money betAfter(int presses);
// Every bet bet up steps through from the smallest, the smallest first and the largest last.
QList<rules::Money> betSteps();

}  // namespace testsupport
