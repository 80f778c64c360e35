// GameRecord: what the records keep of one settled game.
#pragma once

#include <chrono>
#include <cstdint>

#include "records/numberset.h"
#include "rules/card.h"
#include "rules/money.h"

namespace records {

// A moment in UTC, to the millisecond.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The clock's time now, to the millisecond.
UtcTime utcNow();

struct GameRecord {
    // The database's number for the game, rising in the order games were written; 0 for a game
    // not read from the records.
    std::int64_t id = 0;
    // When the game ended.
    UtcTime ended{};
    NumberSet picks;
    rules::Money bet;
    // The twenty numbers in the order drawn, balls 1 to 20; index 0 is unused, as in the game.
    rules::DrawnBalls drawn{};
    // How many drawn numbers were picked.
    int hits = 0;
    // What the game credited, and the money after it.
    rules::Money win;
    rules::Money moneyAfter;

    // The record of a game that ended at `ended`: the card's picks when it was drawn, its draw,
    // its bet, the win credited and the money after; the hits are counted from the picks and the
    // draw.
    static GameRecord of(UtcTime ended, const rules::Card& card, const rules::DrawnBalls& drawn,
                         rules::Money bet, rules::Money win, rules::Money moneyAfter);

    bool operator==(const GameRecord&) const = default;
};

}  // namespace records
