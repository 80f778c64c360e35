// AutoPlay: the same card at the same bet for a number of games, and the decision between games
// whether to go on.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "rules/drawspeed.h"
#include "rules/money.h"

namespace rules {

// The counts a player picks from, as casino machines offer them, and the range of any other.
inline constexpr std::array<int, 5> kAutoPlayCounts = {5, 10, 25, 50, 100};
inline constexpr int kFewestAutoPlayGames = 1;
inline constexpr int kMostAutoPlayGames = 1000;

// What the player chose: how many games, and the limits that stop them sooner.
struct AutoPlayPlan {
    int games = 10;
    // Stop after a game whose win is this much or more.
    std::optional<Money> winLimit;
    // Stop after a game that leaves less money than this.
    std::optional<Money> moneyLimit;

    bool operator==(const AutoPlayPlan&) const = default;
};

// Why the plan cannot start with `money` in hand, in words for the player; nothing when it can.
// A money limit above the money would stop after the first game, whatever it paid, which no
// player means: it is refused before anything is played. A limit equal to the money is not: the
// money has not fallen below it yet.
std::optional<std::string> planProblem(const AutoPlayPlan& plan, Money money);

// Why auto play ended after a game.
enum class AutoPlayStop {
    WinReached,    // the game's win reached the win limit
    MoneyBelow,    // the money after the game is below the money limit
    CountReached,  // the plan's last game was played
    ByPlayer,      // the player asked to stop during the game
};

// The run of one plan, game after game. A game that is refused (out of money, not enough credits)
// is not a game: the refusal shows as it does for a press of Play, and auto play ends with it;
// the window stops it without asking here.
class AutoPlay {
public:
    constexpr explicit AutoPlay(AutoPlayPlan plan) : plan_(plan) {}

    const AutoPlayPlan& plan() const { return plan_; }
    int played() const { return played_; }

    // A stop key or a click: the game in play ends as every game does, and none follows it.
    void stopAfterThisGame() { stopAsked_ = true; }
    // Whether the player asked to stop: a stop that comes between two games ends the run there.
    bool stopAsked() const { return stopAsked_; }

    // Counts the settled game that won `win` and left `moneyAfter`, and says why no other game
    // follows it; nothing when the next one may start. When several reasons hold at once, the one
    // first in AutoPlayStop is given: what the player set a limit for is the news, before the
    // count that would have ended the run anyway, and before the stop that was asked for.
    std::optional<AutoPlayStop> afterGame(Money win, Money moneyAfter);

    // Where the run is, for the banner between games: " Auto Play 7 Of 25" before the seventh
    // game of twenty-five.
    std::string banner() const;

private:
    AutoPlayPlan plan_;
    int played_ = 0;
    bool stopAsked_ = false;
};

// How long the banner and the board show a game's end before the next game of the run starts:
// long enough to see the hits and the row that paid, shorter at the faster speeds, so that the
// run keeps the pace the player chose; even at Instant each game's end stays in sight a moment.
std::chrono::milliseconds pauseBetweenGames(DrawSpeed speed);

// What the banner says once the run has ended, as short as the banner's other messages:
// " Auto Play Done", " Win Limit Reached", " Money Limit Reached", " Auto Play Stopped".
std::string stopBanner(AutoPlayStop stop);

}  // namespace rules
