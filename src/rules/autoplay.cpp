// AutoPlay: the plan's checks, the decision after each game and the banner's texts.
#include "rules/autoplay.h"

#include "rules/amountformat.h"

namespace rules {

std::optional<std::string> planProblem(const AutoPlayPlan& plan, Money money) {
    // The first check that fails gives the message. The range in the text is typed out, so it has
    // to be changed together with the two constants.
    if (plan.games < kFewestAutoPlayGames || plan.games > kMostAutoPlayGames) {
        return "Choose from 1 to 1,000 games.";
    }
    // Every game wins $0.00 or more, so a limit of nothing would stop after the first game.
    if (plan.winLimit && *plan.winLimit <= Money()) {
        return "Set the win limit above $ 0.00.";
    }
    if (plan.moneyLimit && money < *plan.moneyLimit) {
        return "Your money, " + formatZeroLed(money) + ", is already below " +
               formatZeroLed(*plan.moneyLimit) + ".";
    }
    return std::nullopt;
}

std::optional<AutoPlayStop> AutoPlay::afterGame(Money win, Money moneyAfter) {
    // Counting comes first so that played_ includes this game below: a plan of one game gives
    // CountReached on the first call. Nothing in the class resets played_ or stopAsked_, so a
    // further run needs a fresh AutoPlay.
    ++played_;
    if (plan_.winLimit && win >= *plan_.winLimit) {
        return AutoPlayStop::WinReached;
    }
    // Strictly below, unlike the win check: with a limit of $ 10.00, money of $ 10.00 plays on and
    // $ 9.75 stops.
    if (plan_.moneyLimit && moneyAfter < *plan_.moneyLimit) {
        return AutoPlayStop::MoneyBelow;
    }
    if (played_ >= plan_.games) {
        return AutoPlayStop::CountReached;
    }
    if (stopAsked_) {
        return AutoPlayStop::ByPlayer;
    }
    return std::nullopt;
}

std::string AutoPlay::banner() const {
    // Names the coming game, so it fits only while afterGame returns nothing: after the last of 25
    // games it would read 26 Of 25.
    return " Auto Play " + std::to_string(played_ + 1) + " Of " + std::to_string(plan_.games);
}

std::chrono::milliseconds pauseBetweenGames(DrawSpeed speed) {
    switch (speed) {
        case DrawSpeed::Fast:
            return std::chrono::milliseconds(600);
        case DrawSpeed::Instant:
            return std::chrono::milliseconds(300);
        case DrawSpeed::Normal:
            break;
    }
    return std::chrono::milliseconds(1000);
}

std::string stopBanner(AutoPlayStop stop) {
    switch (stop) {
        case AutoPlayStop::WinReached:
            return " Win Limit Reached";
        case AutoPlayStop::MoneyBelow:
            return " Money Limit Reached";
        case AutoPlayStop::CountReached:
            return " Auto Play Done";
        case AutoPlayStop::ByPlayer:
            break;
    }
    return " Auto Play Stopped";
}

}  // namespace rules
