// GameRecord: a settled game taken from the game's card and draw.
#include "records/gamerecord.h"

#include "rules/limits.h"

namespace records {

// Takes the clock's time in milliseconds and assembles a settled game's record from values the
// caller passes. Only the hits are worked out here; the id keeps its default of 0.
UtcTime utcNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
}

GameRecord GameRecord::of(UtcTime ended, const rules::Card& card, const rules::DrawnBalls& drawn,
                          rules::Money bet, rules::Money win, rules::Money moneyAfter) {
    GameRecord game;
    game.ended = ended;
    game.picks = NumberSet::picksOf(card);
    game.bet = bet;
    game.drawn = drawn;
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        // Picks of 3, 8 and 40 against a draw holding 8 and 40 give 2 hits.
        if (game.picks.contains(drawn[static_cast<std::size_t>(k)])) {
            ++game.hits;
        }
    }
    game.win = win;
    game.moneyAfter = moneyAfter;
    return game;
}

}  // namespace records
