// The bet's steps: what a press of bet up or bet down makes of the bet.
#pragma once

#include <algorithm>

#include "rules/limits.h"

namespace rules {

// One step up. Bet up is disabled at the largest bet; were it pressed there anyway, the bet would
// stay where it is rather than pass the limit.
constexpr Money raisedBet(Money bet) {
    return std::min(bet + kBetStep, kLargestBet);
}

// One step down, never below the smallest bet: a press there leaves it as it is. Like a step up
// that stops at the largest bet, so that the bet down button reaches the smallest bet whatever the
// step, also from a largest bet the steps from the smallest do not fall on.
constexpr Money loweredBet(Money bet) {
    return std::max(bet - kBetStep, kSmallestBet);
}

// Bet Up pressed until it stops: the largest bet, reached from any bet in the steps Bet Up takes.
// Maximum Bet sets it at once.
constexpr Money maximumBet(Money bet) {
    for (Money raised = raisedBet(bet); raised != bet; raised = raisedBet(bet)) {
        bet = raised;
    }
    return bet;
}

}  // namespace rules
