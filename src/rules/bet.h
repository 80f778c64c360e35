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

// One step down, or no change at the smallest bet.
constexpr Money loweredBet(Money bet) {
    return bet >= kSmallestBet + kBetStep ? bet - kBetStep : bet;
}

}  // namespace rules
