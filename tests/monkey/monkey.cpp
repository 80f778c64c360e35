// Monkey: choosing and sending clicks, and checking each game against the books.
#include "monkey.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <set>

#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "fakewaveout.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "game/program.h"
#include "linedrecords.h"
#include "privatesettings.h"
#include "rules/paytable.h"
#include "seededrandom.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

namespace monkey {

using rules::Money;
using rules::operator""_usd;

namespace {

constexpr int kMaxFaults = 20;
// Clicks posted during a ball's sound, which the board ignores, and during a win's sound, when the
// board takes clicks again and can enable the play button inside the game.
constexpr int kMostClicksPerBall = 2;
constexpr int kMostClicksPerWin = 8;
constexpr int kBalls = 20;
const QString kMaximumPicks = QStringLiteral("You Have Reached the Maximum Amount of Numbers");

QString dollars(Money amount) {
    return QString::number(amount.toDouble(), 'f', 4);
}

// A press and a release of the left button in the middle of the control, as the window system
// delivers them: a disabled control passes them on to its window, which does nothing with them.
void click(QWidget* control) {
    const QPointF local = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

}  // namespace

// The game as the program builds it, on a device that hands every sound to the monkey and ends it
// when the monkey says.
struct Monkey::Session {
    Session(std::uint64_t seed, std::function<void()> onWrite)
        : random(seed),
          records(std::nullopt),
          program(random, device, settings.settings(), records.store) {
        device.setFinishOnWrite(false);
        device.setOnWrite([onWrite = std::move(onWrite)](int) { onWrite(); });
    }

    testsupport::SeededRandom random;
    testsupport::FakeWaveOut device;
    testsupport::PrivateSettings settings;
    testsupport::LinedRecords records;
    game::Program program;
};

// One game's books, taken when its first sound starts: the draw is made and the bet taken then.
struct Monkey::Game {
    std::int64_t spin = 0;
    Money moneyAfterBet;
    Money bet;
    std::int16_t picks = 0;
    rules::Card card;
    std::array<int, 21> balls{};  // the drawn numbers, as the ball labels show them
    int sounds = 0;
    bool repainted = false;  // a board click repainted the board during the win sound
};

struct Monkey::Target {
    enum class Kind { Press, Cell, Play, CloseBox };
    QWidget* control;
    Kind kind;
    int weight;
};

Monkey::Monkey(std::uint64_t seed) : seed_(seed), choices_(seed) {
    newSession();
}

Monkey::~Monkey() = default;

game::FrmKeno& Monkey::window() {
    return session_->program.window();
}

void Monkey::newSession() {
    session_.reset();
    ++figures_.sessions;
    // Each session draws from a seed of its own, made from the run's seed.
    const std::uint64_t sessionSeed = seed_ * 0x9E3779B97F4A7C15u + figures_.sessions;
    session_ = std::make_unique<Session>(sessionSeed, [this] { soundStarted(); });
    window().show();
    QCoreApplication::processEvents();
    books_ = 100.00_usd;
}

void Monkey::run(long clicks) {
    while (figures_.clicks < clicks && figures_.faults.size() < kMaxFaults) {
        if (window().state().Money < 0.25_usd) {
            newSession();  // out of money: the player starts the game again
        }
        clickSomething(false);
        // A game ends inside the click that started it; check it before anything else runs.
        checkBetweenGames();
        // A press held during a game starts the next game from here.
        QCoreApplication::processEvents();
        checkBetweenGames();
    }
}

bool Monkey::responsive(int milliseconds) {
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    QElapsedTimer clock;
    clock.start();
    while (!answered && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return answered;
}

std::vector<Monkey::Target> Monkey::targets() {
    using Kind = Target::Kind;
    game::FrmKeno& w = window();
    std::vector<Target> all;
    for (int n = 1; n <= 80; ++n) {
        all.push_back({w.ui().BtnPick[n], Kind::Cell, 1});
    }
    all.push_back({w.ui().btnplay, Kind::Play, 20});
    all.push_back({w.ui().btnquik, Kind::Press, 8});
    all.push_back({w.ui().btnwcard, Kind::Press, 3});
    all.push_back({w.ui().Btnbetup, Kind::Press, 5});
    all.push_back({w.ui().btnbetdown, Kind::Press, 5});
    all.push_back({w.ui().BtnHelp, Kind::Press, 3});
    all.push_back({w.ui().BtnExit, Kind::Press, 3});
    windows::SecondaryWindows& windows = w.secondaryWindows();
    const auto addShown = [&all](QWidget* window, std::initializer_list<QWidget*> buttons,
                                 bool closeBox) {
        if (!window->isVisible()) {
            return;
        }
        for (QWidget* button : buttons) {
            all.push_back({button, Kind::Press, 4});
        }
        if (closeBox) {
            all.push_back({window, Kind::CloseBox, 1});
        }
    };
    windows::FrmHelpMnu* menu = windows.helpMenu();
    addShown(menu, {menu->BtnAbout, menu->BtnHelp, menu->Command3}, true);
    addShown(windows.instructions(), {windows.instructions()->Command1}, true);
    addShown(windows.about(), {windows.about()->BtnReturnAbout}, true);
    // Never "See Ya !", which ends the program, and no close box: the window has none.
    addShown(windows.exitConfirm(), {windows.exitConfirm()->BtnCancel}, false);
    return all;
}

void Monkey::clickSomething(bool duringSound) {
    const std::vector<Target> all = targets();
    int total = 0;
    for (const Target& target : all) {
        total += target.weight;
    }
    int chosen = std::uniform_int_distribution<int>(0, total - 1)(choices_);
    const Target* target = &all.front();
    for (const Target& candidate : all) {
        if (chosen < candidate.weight) {
            target = &candidate;
            break;
        }
        chosen -= candidate.weight;
    }
    game::FrmKeno& w = window();
    ++figures_.clicks;
    figures_.clicksInSounds += duringSound ? 1 : 0;
    // The ball sounds play with BallBusy at 1; the win sound after the last ball, with it at 0.
    figures_.clicksInWinSounds += duringSound && w.uiState().BallBusy == 0 ? 1 : 0;

    switch (target->kind) {
        case Target::Kind::CloseBox:
            target->control->close();
            return;
        case Target::Kind::Cell:
            if (game_ && w.uiState().BallBusy == 0) {
                game_->repainted = true;  // the board repaints from the picks
            }
            click(target->control);
            return;
        case Target::Kind::Play:
            if (w.gameRunning()) {
                // The press is held for after the game: no game may start inside this one.
                const std::int64_t spins = w.state().SpinCount;
                ++figures_.heldPresses;
                click(target->control);
                if (w.state().SpinCount != spins || !game_ || game_->spin != spins) {
                    fault(QStringLiteral("a press of play during game %1 started another game")
                              .arg(spins));
                }
                return;
            }
            click(target->control);
            return;
        case Target::Kind::Press:
            click(target->control);
            return;
    }
}

// Called by the device at every sound: the first sound of a game opens its books. A few clicks
// are posted to land while the sound plays, then the sound's end.
void Monkey::soundStarted() {
    game::FrmKeno& w = window();
    if (!w.gameRunning()) {
        fault(QStringLiteral("a sound played outside a game"));
    }
    if (!game_ || game_->spin != w.state().SpinCount) {
        if (game_) {
            // A game that has not dropped all its balls is still running: this one would have
            // started inside it.
            if (game_->sounds < kBalls) {
                fault(QStringLiteral("game %1 started inside game %2 after %3 balls")
                          .arg(w.state().SpinCount)
                          .arg(game_->spin)
                          .arg(game_->sounds));
            }
            finishGame(false);
        }
        startGame();
    }
    ++game_->sounds;
    const int most = w.uiState().BallBusy == 1 ? kMostClicksPerBall : kMostClicksPerWin;
    const int clicks = std::uniform_int_distribution<int>(0, most)(choices_);
    for (int i = 0; i < clicks; ++i) {
        QMetaObject::invokeMethod(
            &w, [this] { clickSomething(true); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        &w, [this] { session_->device.finish(); }, Qt::QueuedConnection);
}

void Monkey::startGame() {
    game::FrmKeno& w = window();
    game_ = std::make_unique<Game>();
    game_->spin = w.state().SpinCount;
    game_->moneyAfterBet = w.state().Money;
    game_->bet = w.state().Bet;
    game_->picks = w.state().PickCount;
    game_->card = w.state();
    for (int k = 1; k <= kBalls; ++k) {
        game_->balls[k] = w.ui().Label2[k]->caption().toInt();
    }
    ++figures_.games;
    if (w.state().Money != books_ - w.state().Bet) {
        fault(QStringLiteral("game %1 took the bet %2 from %3 and left %4")
                  .arg(w.state().SpinCount)
                  .arg(dollars(w.state().Bet), dollars(books_), dollars(w.state().Money)));
    }
}

// Settles a game in the books. `asLeft`: nothing has happened since it ended, so its balls and
// cells are as it left them.
void Monkey::finishGame(bool asLeft) {
    const Game played = *game_;
    game_.reset();
    game::FrmKeno& w = window();
    std::set<int> drawn;
    int hits = 0;
    for (int k = 1; k <= kBalls; ++k) {
        const int number = played.balls[k];
        if (number >= 1 && number <= 80) {
            drawn.insert(number);
            hits += played.card.picked(number) ? 1 : 0;
        }
    }
    if (drawn.size() != kBalls) {
        fault(QStringLiteral("game %1 drew %2 distinct numbers from 1 to 80")
                  .arg(played.spin)
                  .arg(drawn.size()));
    }
    if (played.sounds < kBalls) {
        fault(QStringLiteral("game %1 played %2 ball sounds").arg(played.spin).arg(played.sounds));
    }
    const double win = rules::PayTable::creditedAmount(played.picks, hits, played.bet).value_or(0);
    books_ = played.moneyAfterBet + Money::fromDoubleRounded(win);
    figures_.bets += played.bet;
    figures_.wins += Money::fromDoubleRounded(win);
    if (!asLeft) {
        return;
    }
    ++figures_.gamesChecked;
    if (w.state().Money != books_) {
        fault(QStringLiteral("game %1 (%2 picks, %3 hits, bet %4) left %5, the books say %6")
                  .arg(played.spin)
                  .arg(played.picks)
                  .arg(hits)
                  .arg(dollars(played.bet), dollars(w.state().Money), dollars(books_)));
    }
    for (int k = 1; k <= kBalls; ++k) {
        if (w.ui().Shpcir[k]->isHidden() || w.ui().Label2[k]->isHidden() ||
            w.ui().Label2[k]->caption().toInt() != played.balls[k]) {
            fault(QStringLiteral("game %1: ball %2 is not shown with its number")
                      .arg(played.spin)
                      .arg(k));
        }
    }
    int coloured = 0;
    for (int n = 1; n <= 80; ++n) {
        const controls::OleColor back = w.ui().BtnPick[n]->BackColor();
        coloured += back == game::looks::kOrangeRed || back == game::looks::kMagenta ? 1 : 0;
    }
    if (!played.repainted && coloured != kBalls) {
        fault(QStringLiteral("game %1 left %2 coloured cells").arg(played.spin).arg(coloured));
    }
}

// Between games the money is what the books say, never negative, and the only message the
// player may have seen is the refusal of an eleventh pick.
void Monkey::checkBetweenGames() {
    game::FrmKeno& w = window();
    if (game_ && !w.gameRunning()) {
        finishGame(true);
    }
    if (!w.gameRunning() && w.state().Money != books_) {
        fault(QStringLiteral("between games the money is %1, the books say %2")
                  .arg(dollars(w.state().Money), dollars(books_)));
        books_ = w.state().Money;  // one fault, not one per click from here on
    }
    if (w.state().Money < 0_usd) {
        fault(QStringLiteral("the money is negative: %1").arg(dollars(w.state().Money)));
    }
    for (const services::ShownMessage& message : messages_.messages()) {
        if (message.text != kMaximumPicks) {
            fault(QStringLiteral("message \"%1\" (%2)").arg(message.text, message.title));
        }
    }
    messages_.clear();
}

void Monkey::fault(const QString& what) {
    figures_.faults << QStringLiteral("click %1: %2").arg(figures_.clicks).arg(what);
}

}  // namespace monkey
