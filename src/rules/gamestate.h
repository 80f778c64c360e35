// GameState: the game between two events: the card, the money, the bet, the presses of play and
// the last win. What only the window keeps apart from the game is in UiState (uistate.h).
#pragma once

#include <cstdint>

#include "rules/card.h"
#include "rules/money.h"

namespace rules {

struct GameState : Card {
    rules::Money Money;
    rules::Money Bet;
    // Presses of the play button. Wider than the other counters so that the count shown stays
    // right however long a session lasts; a 16-bit count would turn negative after 32767.
    std::int64_t SpinCount = 0;
    rules::Money LastWin;

    bool operator==(const GameState&) const = default;
};

}  // namespace rules
