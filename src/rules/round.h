// Round: one press of play decided whole, before any of it is shown: the refusal or the bet
// taken, the twenty balls and which of them are hits, the win with its sound and the money after
// it, and the pay-table column the game shows. The window shows a round step by step at the pace
// of its sounds; it can show the same answer at any pace, since nothing in it waits on the window.
#pragma once

#include <array>
#include <cstdint>

#include "rules/card.h"
#include "rules/gamestate.h"
#include "rules/paycolumn.h"
#include "rules/playrefusal.h"
#include "rules/win.h"

namespace rules {

class RandomSource;

// What a drawn number is on the card after the draw: one of the picks (a hit), drawn only, or
// neither: a number the draw did not mark, or none on the board.
enum class BallMark { None, Hit, Drawn };
BallMark markOfBall(const Card& card, int number);

struct Round {
    // Every press counts, a refused one too.
    std::int64_t spinCount = 0;
    PlayRefusal refusal = PlayRefusal::None;
    // The rest holds for a game that is played; a refused press leaves it as it is here.
    Money moneyAfterBet;
    // The column at the game's start, for the card at the bet.
    PayColumn column;
    // Ball k's number, k from 1 to 20, in the order drawn, and what it is on the card.
    DrawnBalls balls{};
    std::array<BallMark, kDrawnBalls + 1> marks{};
    int hits = 0;
    Win win;
    // The state once the round is over: the press counted, and for a game the draw marked on
    // the card and the money after the win.
    GameState after;
};

// The round of one press of play on `state`, drawn from `random` as the game draws: a game takes
// one reseed and the draw's values, a refused press none.
Round playRound(const GameState& state, RandomSource& random);

}  // namespace rules
