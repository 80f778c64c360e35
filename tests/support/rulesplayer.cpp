// RulesPlayer: the card's draw, the pay table's credited amount and Money, as the game uses them.
#include "rulesplayer.h"

#include "rules/limits.h"
#include "rules/paytable.h"
#include "rules/playrefusal.h"

namespace testsupport {

RulesPlayer::RulesPlayer(rules::RandomSource& random)
    : random_(random), money_(rules::kStartingMoney) {}

records::GameRecord RulesPlayer::play(const rules::Card& card, rules::Money bet,
                                      records::UtcTime ended) {
    rules::Card played = card;
    if (rules::refusalToPlay(money_, bet) != rules::PlayRefusal::None) {
        money_ = rules::kStartingMoney;
    }
    money_ -= bet;
    const rules::DrawnBalls drawn = played.draw(random_);
    int hits = 0;
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        hits += played.picked(drawn[static_cast<std::size_t>(k)]) ? 1 : 0;
    }
    const double credited =
        rules::PayTable::creditedAmount(played.PickCount, hits, bet).value_or(0.0);
    const rules::Money win = rules::Money::fromDoubleRounded(credited);
    money_ += win;
    return records::GameRecord::of(ended, played, drawn, bet, win, money_);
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
