// RulesPlayer: a round of play by the rules, the money carried from one to the next.
#include "rulesplayer.h"

#include "rules/limits.h"
#include "rules/playrefusal.h"
#include "rules/round.h"

namespace testsupport {

RulesPlayer::RulesPlayer(rules::RandomSource& random)
    : random_(random), money_(rules::kStartingMoney) {}

records::GameRecord RulesPlayer::play(const rules::Card& card, rules::Money bet,
                                      records::UtcTime ended) {
    if (rules::refusalToPlay(money_, bet) != rules::PlayRefusal::None) {
        money_ = rules::kStartingMoney;
    }
    rules::GameState game;
    static_cast<rules::Card&>(game) = card;
    game.Money = money_;
    game.Bet = bet;
    const rules::Round round = rules::playRound(game, random_);
    money_ = round.after.Money;
    return records::GameRecord::of(ended, round.after, round.balls, bet,
                                   round.win.moneyAfter - round.moneyAfterBet, money_);
}

records::GameRecord RulesPlayer::playQuickCard(int picks, rules::Money bet,
                                               records::UtcTime ended) {
    rules::Card card;
    card.quickPick(random_);
    // The quick pick's first `picks` numbers, in the order it chose them.
    card.clearPicks();
    for (int i = 1; i <= picks; ++i) {
        card.clickCell(card.QuickPicks[static_cast<std::size_t>(i)]);
    }
    return play(card, bet, ended);
}

}  // namespace testsupport
