// Cards, bets and pay rows taken from the rules, for the window tests that need one without
// restating the game's limits: a card of the most picks the game takes, the bets the bet up
// button steps through, and the rows the pay-table column shows.
#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "rules/money.h"

namespace testsupport {

// kMaxPicks numbers spread over both halves of the board, in the order to pick them.
QList<int> fullCard();
// The bet after `presses` presses of bet up from the smallest bet.
rules::Money betAfter(int presses);
// Every bet bet up steps through from the smallest, the smallest first and the largest last.
QList<rules::Money> betSteps();
// The rows of the rules' pay-table column for `picks` at `bet`, top to bottom: each hit count with
// its amount as the column writes it; none for a count that shows no rows.
QList<std::pair<int, QString>> payLines(int picks, rules::Money bet);

}  // namespace testsupport
