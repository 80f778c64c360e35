// Examples from the rules: the spread card and the bet's steps.
#include "examples.h"

#include "rules/bet.h"
#include "rules/limits.h"
#include "rules/paycolumn.h"

namespace testsupport {

// Derives cards, bets and pay rows from the rules' own constants and functions, so a changed limit
// or step carries over to the tests. betAfter and betSteps both climb from kSmallestBet through
// raisedBet.
QList<int> fullCard() {
    const QList<int> spread = {3, 14, 25, 36, 47, 58, 69, 70, 71, 80,
                               5, 16, 27, 38, 49, 60, 62, 73, 75, 78};
    // mid() gives at most the 20 numbers listed, so a larger kMaxPicks needs a longer list.
    return spread.mid(0, rules::kMaxPicks);
}

rules::Money betAfter(int presses) {
    rules::Money bet = rules::kSmallestBet;
    for (int press = 0; press < presses; ++press) {
        bet = rules::raisedBet(bet);
    }
    return bet;
}

QList<rules::Money> betSteps() {
    QList<rules::Money> steps = {rules::kSmallestBet};
    // Ends only because raisedBet keeps rising until it reaches kLargestBet.
    while (steps.back() < rules::kLargestBet) {
        steps << rules::raisedBet(steps.back());
    }
    return steps;
}

QList<std::pair<int, QString>> payLines(int picks, rules::Money bet) {
    const rules::PayColumn column = rules::payColumn(picks, bet);
    QList<std::pair<int, QString>> lines;
    for (int r = 0; r < column.rows; ++r) {
        const rules::PayLine& line = column.lines[static_cast<std::size_t>(r)];
        lines.append({line.hits, QString::fromStdString(line.amount)});
    }
    return lines;
}

}  // namespace testsupport
