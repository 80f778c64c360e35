// GameState: everything the main window knows about the game between two events.
#pragma once

#include <cstdint>

#include "rules/card.h"
#include "rules/money.h"

namespace rules {

struct GameState : Card {
    // 1 while a ball is being revealed: the board then takes no clicks.
    std::int16_t BallBusy = 0;
    // Which banner message the next tick shows: 0 the pick range, 1 the bet range.
    std::int16_t BannerFlag = 0;
    rules::Money Money;
    rules::Money Bet;
    // Presses of the play button. Wider than the other counters so that the count shown stays
    // right however long a session lasts; a 16-bit count would turn negative after 32767.
    std::int64_t SpinCount = 0;
    rules::Money LastWin;
};

}  // namespace rules
