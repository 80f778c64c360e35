// Examples from the rules: the spread card and the bet's steps.
#include "examples.h"

#include "rules/bet.h"
#include "rules/limits.h"

namespace testsupport {

QList<int> fullCard() {
    const QList<int> spread = {3, 14, 25, 36, 47, 58, 69, 70, 71, 80,
                               5, 16, 27, 38, 49, 60, 62, 73, 75, 78};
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
    while (steps.back() < rules::kLargestBet) {
        steps << rules::raisedBet(steps.back());
    }
    return steps;
}

}  // namespace testsupport
