// playRound: the refusal, the bet, the draw, each ball's mark, the hits and the win, in the order
// the game goes through them.
#include "rules/round.h"

namespace rules {

BallMark markOfBall(const Card& card, int number) {
    if (number < 1 || number > kBoardNumbers) {
        return BallMark::None;
    }
    switch (card.DrawBoard[static_cast<std::size_t>(number)]) {
        case DrawMark::Picked:
            return BallMark::Hit;
        case DrawMark::Drawn:
            return BallMark::Drawn;
        case DrawMark::NotDrawn:
            break;
    }
    return BallMark::None;
}

Round playRound(const GameState& state, RandomSource& random) {
    Round round;
    round.after = state;
    round.spinCount = ++round.after.SpinCount;
    round.refusal = refusalToPlay(state.Money, state.Bet);
    if (round.refusal != PlayRefusal::None) {
        return round;
    }
    round.moneyAfterBet = state.Money - state.Bet;
    round.column = payColumn(state.PickCount, state.Bet);
    round.balls = round.after.draw(random);
    for (std::size_t k = 1; k <= kDrawnBalls; ++k) {
        round.marks[k] = markOfBall(round.after, round.balls[k]);
        round.hits += round.marks[k] == BallMark::Hit ? 1 : 0;
    }
    round.win = settleWin(state.PickCount, round.hits, state.Bet, round.moneyAfterBet);
    round.after.Money = round.win.moneyAfter;
    return round;
}

}  // namespace rules
