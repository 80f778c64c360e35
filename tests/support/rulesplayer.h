// RulesPlayer: games played by the game's rules alone, with no window, as the records' tests and
// benchmarks need them: a round of play (rules/round.h) for a card at a bet, the money carried
// from game to game.
#pragma once

#include "records/gamerecord.h"
#include "rules/card.h"
#include "rules/money.h"
#include "rules/randomsource.h"

namespace testsupport {

class RulesPlayer {
public:
    // Starts with the game's starting money and draws from `random`, which must outlive it.
    explicit RulesPlayer(rules::RandomSource& random);

    // Plays `card` at `bet`: the round the rules decide, returned as the game's record, ended at
    // `ended`. When the money cannot pay the bet, the player
    // first starts a new game with the starting money, as a player of the game would.
    records::GameRecord play(const rules::Card& card, rules::Money bet, records::UtcTime ended);
    // A card of `picks` numbers (2 to 10) chosen from the same draws, then played.
    records::GameRecord playQuickCard(int picks, rules::Money bet, records::UtcTime ended);

    rules::Money money() const { return money_; }

private:
    rules::RandomSource& random_;
    rules::Money money_;
};

}  // namespace testsupport
