// Monkey: random clicks on the main window and its secondary windows, with the books of every game.
#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "rules/money.h"
#include "services/messagebox.h"

class QWidget;

namespace game {
class FrmKeno;
}

namespace monkey {

struct Figures {
    long clicks = 0;             // every click sent
    long clicksInSounds = 0;     // of them, the clicks sent while a sound played
    long clicksInWinSounds = 0;  // and of those, the clicks sent while a win was announced
    long games = 0;              // games played, the bet taken
    long gamesChecked = 0;       // of them, games whose end was checked as the game left it
    long heldPresses = 0;        // presses of the play button during a game
    long sessions = 0;           // windows played, a new one whenever the money ran out
    rules::Money bets;
    rules::Money wins;
    QStringList faults;
};

// Clicks, one at a time, on whatever the player could click: the 80 board cells, every button of
// the main window and of the secondary windows that are shown ("See Ya !" excepted) and their
// close boxes. While a sound plays, the device posts a few more clicks before the sound's end, so
// that they land inside the game's sound waits; the sound ends when they have been handled.
// After every game it checks the money against its own books (100 less the bets plus the wins),
// the twenty balls and the twenty coloured cells, and that no game started inside another.
// Every choice follows from the seed; only the banner's timer runs by the clock.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Sends clicks until `clicks` have been sent in all, or until too many faults were found.
    void run(long clicks);
    // Whether an event posted now is handled within the time given.
    bool responsive(int milliseconds);

    const Figures& figures() const { return figures_; }

private:
    struct Session;
    struct Game;
    struct Target;

    game::FrmKeno& window();
    void newSession();
    std::vector<Target> targets();
    void clickSomething(bool duringSound);
    void soundStarted();
    void startGame();
    void finishGame(bool asLeft);
    void checkBetweenGames();
    void fault(const QString& what);

    std::uint64_t seed_;
    std::mt19937_64 choices_;
    services::MessageRecorder messages_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Game> game_;
    rules::Money books_;  // the money the window should hold once no game runs
    Figures figures_;
};

}  // namespace monkey
