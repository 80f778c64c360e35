// PlayRefusal: whether a press of play may take the bet, and if not, why.
#pragma once

#include "rules/limits.h"

namespace rules {

enum class PlayRefusal {
    None,              // the game is played
    OutOfMoney,        // money of kOutOfMoney or less: no bet can be paid
    NotEnoughCredits,  // money below the bet: a lower bet can still be played
};

// Money of kOutOfMoney or less: no game can be played with it, and a new game loses nothing.
constexpr bool outOfMoney(Money money) {
    return money <= kOutOfMoney;
}

constexpr PlayRefusal refusalToPlay(Money money, Money bet) {
    if (outOfMoney(money)) {
        return PlayRefusal::OutOfMoney;
    }
    if (money < bet) {
        return PlayRefusal::NotEnoughCredits;
    }
    return PlayRefusal::None;
}

// A player refused for want of any money is offered a new game at once; one short of the bet
// only is not, since a lower bet can still be played.
constexpr bool offersNewGame(PlayRefusal refusal) {
    return refusal == PlayRefusal::OutOfMoney;
}

}  // namespace rules
