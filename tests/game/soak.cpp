// vantry-soak: plays many games headless through the real main window, checks every one, and
// prints what the games returned per pick count and how evenly the numbers were drawn; it fails
// when the draw breaks a promise of a fair draw (see kFairBound).
//
//   vantry-soak [games] [seed]     (defaults: 100000 games, a seed from the clock)
//
// The player's choices (card, bet) come from a generator seeded with `seed`, the draw and the
// quick picks from a second one seeded from it, so that a run can be replayed from its seed.
// Sounds are tiny files on the recording device, heard the moment they are written. Exit code 1
// when any check failed.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "gametable.h"
#include "rules/money.h"
#include "rules/paytable.h"
#include "rules/playrefusal.h"
#include "seededrandom.h"
#include "services/messagebox.h"
#include "soakfigures.h"
#include "soundfolder.h"

namespace {

using rules::Money;
using rules::operator""_usd;
using rules::PayTable;

using gametest::kDrawn;
using gametest::kNumbers;

// The question that follows a press refused for want of money.
const services::ShownMessage kOutOfMoneyQuestion{
    QStringLiteral("You are out of money. Start a new game with $ 100.00?"),
    QStringLiteral("New Game"), services::MessageIcon::Question};

constexpr int kMaxReportedFailures = 20;
constexpr long long kGiveUpAfterFailures = 1000;

// The draw's stream is the soak's seed mixed with this constant, so that it shares no values
// with the player's choices.
constexpr std::uint64_t kDrawStream = 0x9E3779B97F4A7C15u;

// Cards scored on every game's draw, whatever the player holds. A draw that favours numbers
// beside those already drawn, or the top of the board, pays them far more than a fair draw does.
struct FixedCard {
    int first;
    int last;
    int picks() const { return last - first + 1; }
};
constexpr std::array<FixedCard, 2> kFixedCards{{{76, 80}, {71, 80}}};

// A run fails when one of the fair draw's figures below is measured further than this many
// standard errors from its exact value. The consecutive pairs, a sum of light-tailed counts, then
// never fail a fair draw (their largest |z| in 5,000 simulated runs of 2,000 games: 4.1), and they
// see the search that the draw replaced at every size (z above 13 at 300 games, above 40 at 2,000).
// The cards' returns have heavy tails: a fair run of 300 or 2,000 games crosses the bound about
// once in a thousand, always through rare top prizes (5 of 76 to 80, 9 or 10 of 71 to 80). CTest
// therefore runs the soak with a fixed seed.
constexpr double kFairBound = 6.0;

// One figure of the fair draw, measured over the games and exact, with the standard error of the
// measured mean.
struct FairMeasure {
    QString name;
    double measured;
    double exact;
    double error;
    double z() const { return (measured - exact) / error; }
};

struct PickStats {
    long long games = 0;
    double bets = 0.0;
    double betSquares = 0.0;  // for the standard error of a return weighted by the bets
    double wins = 0.0;
    gametest::HitCounts hits{};
};

class Soak {
public:
    Soak(long long games, std::uint64_t seed)
        : games_(games), player_(seed), random_(seed ^ kDrawStream), chooserRandom_(~seed) {}

    int run();

private:
    void newSession();
    void changeCard();
    void chooseBet();
    void playOne();
    void checkGame(Money before, Money bet);
    void scoreFairDraw(const std::set<int>& drawn);
    void fail(const QString& what);
    std::vector<FairMeasure> fairMeasures() const;
    void report(double seconds);
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(player_) < p; }

    long long games_;
    services::MessageRecorder recorder_;
    std::mt19937_64 player_;
    testsupport::SeededRandom random_;
    testsupport::SeededRandom chooserRandom_;  // the chooser alone, for the report
    std::unique_ptr<testsupport::GameTable> table_;
    Money expected_;  // 100 - the bets + the wins of this session

    long long played_ = 0;
    long long refused_ = 0;
    long long sessions_ = 0;
    long long failures_ = 0;
    std::array<PickStats, 11> byPicks_{};
    gametest::NumberCounts drawnCount_{};
    std::array<double, kFixedCards.size()> fixedCardWins_{};  // per dollar, summed over games
    long long consecutivePairs_ = 0;
};

void Soak::newSession() {
    table_ = std::make_unique<testsupport::GameTable>(random_);
    expected_ = 100.00_usd;
    ++sessions_;
}

// Keep the card, take a quick pick, or start a fresh card of as many clicked numbers as a game
// takes, now and then taking one back and picking another.
void Soak::changeCard() {
    game::FrmKeno& w = **table_;
    const double choice = std::uniform_real_distribution<double>(0.0, 1.0)(player_);
    if (choice < 0.2 && w.state().PickCount >= 2) {
        return;
    }
    if (choice < 0.4) {
        w.ui().btnquik->click();
        return;
    }
    w.ui().btnwcard->click();
    const int count = rules::kMinPicks + below(rules::kMaxPicks - rules::kMinPicks + 1);
    std::vector<std::int16_t> cells(kNumbers);
    std::iota(cells.begin(), cells.end(), std::int16_t{1});
    std::shuffle(cells.begin(), cells.end(), player_);
    for (int i = 0; i < count; ++i) {
        Q_EMIT w.ui().BtnPick[cells[i]]->clicked();
    }
    if (chance(0.2)) {
        Q_EMIT w.ui().BtnPick[cells[below(count)]]->clicked();
        Q_EMIT w.ui().BtnPick[cells[count]]->clicked();
    }
}

// One of the bet's steps, mostly one the money covers, reached with the enabled bet buttons.
void Soak::chooseBet() {
    game::FrmKeno& w = **table_;
    const QList<Money> steps = testsupport::betSteps();
    int affordable = 0;
    while (affordable < steps.size() && steps[affordable] <= w.state().Money) {
        ++affordable;
    }
    const auto all = static_cast<int>(steps.size());
    const Money target = steps[below(chance(0.9) ? std::max(affordable, 1) : all)];
    while (w.state().Bet < target && w.ui().Btnbetup->isEnabled()) {
        w.ui().Btnbetup->click();
    }
    while (w.state().Bet > target && w.ui().btnbetdown->isEnabled()) {
        w.ui().btnbetdown->click();
    }
}

void Soak::fail(const QString& what) {
    if (++failures_ <= kMaxReportedFailures) {
        std::fprintf(stderr, "game %lld: %s\n", played_ + refused_, qPrintable(what));
    }
}

void Soak::playOne() {
    game::FrmKeno& w = **table_;
    changeCard();
    chooseBet();
    if (!w.ui().btnplay->isEnabled()) {
        fail(QStringLiteral("play button off with %1 picks").arg(w.state().PickCount));
        return;
    }
    const Money before = w.state().Money;
    const Money bet = w.state().Bet;
    const auto spins = w.state().SpinCount;
    table_->device().clearWritten();
    w.ui().btnplay->click();
    QCoreApplication::processEvents();
    if (w.state().SpinCount != spins + 1) {
        fail(QStringLiteral("spin count %1 after %2").arg(w.state().SpinCount).arg(spins));
    }
    const QString banner = w.ui().PNLJACKPOT->caption();
    if (banner == QLatin1String("Not Enough Credits !!!") ||
        banner == QLatin1String("Sorry Your Out Of Money !!")) {
        ++refused_;
        const bool shouldRefuse = rules::refusalToPlay(before, bet) != rules::PlayRefusal::None;
        if (!shouldRefuse || w.state().Money != before || !table_->device().written().isEmpty()) {
            fail(QStringLiteral("refusal at money %1, bet %2")
                     .arg(before.toDouble())
                     .arg(bet.toDouble()));
        }
    } else {
        ++played_;
        checkGame(before, bet);
    }
    if (rules::outOfMoney(w.state().Money)) {
        // One more press, which the window must refuse and follow with the offer of a new game;
        // the player turns it down, and a fresh window brings the next $100.00.
        const qsizetype shown = recorder_.messages().size();
        w.ui().btnplay->click();
        ++refused_;
        if (w.ui().PNLJACKPOT->caption() != QLatin1String("Sorry Your Out Of Money !!")) {
            fail(QStringLiteral("no out-of-money refusal at %1").arg(w.state().Money.toDouble()));
        }
        if (recorder_.messages().mid(shown) != QList{kOutOfMoneyQuestion}) {
            fail(QStringLiteral("no offer of a new game at %1").arg(w.state().Money.toDouble()));
        }
        recorder_.clear();
        newSession();
    }
}

// The draw, the hits, the money and the card after one played game.
void Soak::checkGame(Money before, Money bet) {
    game::FrmKeno& w = **table_;
    std::set<int> drawn;
    for (int k = 1; k <= kDrawn; ++k) {
        bool ok = false;
        const int n = w.ui().Label2[k]->caption().toInt(&ok);
        if (!ok || n < 1 || n > kNumbers) {
            fail(QStringLiteral("ball %1 shows '%2'").arg(k).arg(w.ui().Label2[k]->caption()));
            return;
        }
        drawn.insert(n);
    }
    if (drawn.size() != kDrawn) {
        fail(QStringLiteral("%1 different numbers drawn").arg(drawn.size()));
    }
    int picks = 0;
    int hits = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        const bool picked = w.state().picked(n);
        const bool isDrawn = drawn.count(n) == 1;
        picks += picked ? 1 : 0;
        hits += picked && isDrawn ? 1 : 0;
        const rules::DrawMark mark = picked    ? rules::DrawMark::Picked
                                     : isDrawn ? rules::DrawMark::Drawn
                                               : rules::DrawMark::NotDrawn;
        if (w.state().DrawBoard[n] != mark) {
            fail(QStringLiteral("DrawBoard(%1) is %2, not %3")
                     .arg(n)
                     .arg(static_cast<int>(w.state().DrawBoard[n]))
                     .arg(static_cast<int>(mark)));
        }
    }
    if (picks != w.state().PickCount) {
        fail(QStringLiteral("PickCount %1 with %2 picked").arg(w.state().PickCount).arg(picks));
    }
    const double win = PayTable::creditedAmount(picks, hits, bet).value_or(0.0);
    expected_ += Money::fromDoubleRounded(win) - bet;
    if (w.state().Money != expected_ ||
        w.state().Money != before - bet + Money::fromDoubleRounded(win)) {
        fail(QStringLiteral("money %1, expected %2")
                 .arg(w.state().Money.toDouble())
                 .arg(expected_.toDouble()));
        expected_ = w.state().Money;
    }
    if (w.state().Money < 0_usd) {
        fail(QStringLiteral("money below zero: %1").arg(w.state().Money.toDouble()));
    }
    const qsizetype sounds = table_->device().written().size();
    if (sounds != kDrawn + (win > 0.0 ? 1 : 0)) {
        fail(QStringLiteral("%1 sounds for a win of %2").arg(sounds).arg(win));
    }
    if (w.gameRunning() || w.uiState().BallBusy != 0) {
        fail(QStringLiteral("game still running"));
    }
    PickStats& stats = byPicks_[static_cast<std::size_t>(picks)];
    ++stats.games;
    stats.bets += bet.toDouble();
    stats.betSquares += bet.toDouble() * bet.toDouble();
    stats.wins += win;
    ++stats.hits[static_cast<std::size_t>(hits)];
    for (const int n : drawn) {
        ++drawnCount_[static_cast<std::size_t>(n)];
    }
    scoreFairDraw(drawn);
}

void Soak::scoreFairDraw(const std::set<int>& drawn) {
    for (std::size_t c = 0; c < kFixedCards.size(); ++c) {
        const FixedCard& card = kFixedCards[c];
        const auto hits = std::count_if(drawn.begin(), drawn.end(), [&card](int n) {
            return n >= card.first && n <= card.last;
        });
        fixedCardWins_[c] += gametest::payPerDollar(card.picks(), static_cast<int>(hits));
    }
    for (const int n : drawn) {
        consecutivePairs_ += drawn.count(n + 1) == 1 ? 1 : 0;
    }
}

std::vector<FairMeasure> Soak::fairMeasures() const {
    std::vector<FairMeasure> measures;
    const auto games = static_cast<double>(played_);
    for (std::size_t c = 0; c < kFixedCards.size(); ++c) {
        const FixedCard& card = kFixedCards[c];
        const gametest::Moments exact = gametest::uniformPay(card.picks());
        measures.push_back(
            {QStringLiteral("Return of the card %1 to %2").arg(card.first).arg(card.last),
             fixedCardWins_[c] / games, exact.mean, exact.sd / std::sqrt(games)});
    }
    const gametest::Moments pairs = gametest::uniformConsecutivePairs();
    measures.push_back({QStringLiteral("Numbers n with n and n + 1 drawn, per game"),
                        static_cast<double>(consecutivePairs_) / games, pairs.mean,
                        pairs.sd / std::sqrt(games)});
    return measures;
}

int Soak::run() {
    recorder_.answer(false);
    newSession();
    QElapsedTimer clock;
    clock.start();
    while (played_ < games_ && failures_ < kGiveUpAfterFailures) {
        playOne();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    for (const services::ShownMessage& message : recorder_.messages()) {
        fail(QStringLiteral("message box '%1' (%2)").arg(message.text, message.title));
    }
    if (played_ > 0) {
        for (const FairMeasure& measure : fairMeasures()) {
            if (std::abs(measure.z()) > kFairBound) {
                fail(QStringLiteral("%1: %2 is %3 standard errors from a fair draw's %4")
                         .arg(measure.name)
                         .arg(measure.measured, 0, 'f', 4)
                         .arg(measure.z(), 0, 'f', 1)
                         .arg(measure.exact, 0, 'f', 4));
            }
        }
        report(seconds);
    }
    return failures_ == 0 ? 0 : 1;
}

void Soak::report(double seconds) {
    std::printf(
        "%lld games played, %lld presses refused, %lld sessions of $100.00, %lld failures\n",
        played_, refused_, sessions_, failures_);
    std::printf("%.1f s, %.0f games/s\n\n", seconds, static_cast<double>(played_) / seconds);

    std::printf(
        "Return per dollar bet; the standard error and z from the uniform draw's spread. "
        "Hits: chi-square of the hit counts against the uniform draw's chances.\n");
    std::printf(
        "| Picks | Games | Measured return | Uniform draw, exact | Std. error | z | "
        "Hits chi-square (df) |\n|---|---|---|---|---|---|---|\n");
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        const PickStats& s = byPicks_[static_cast<std::size_t>(picks)];
        if (s.games == 0) {
            continue;
        }
        const gametest::Moments exact = gametest::uniformPay(picks);
        const double measured = s.wins / s.bets;
        const double error = exact.sd * std::sqrt(s.betSquares) / s.bets;
        const auto [chi, df] = gametest::hitChiSquare(s.hits, s.games, picks);
        std::printf("| %d | %lld | %.2f %% | %.4f %% | %.2f %% | %+.1f | %.1f (%d) |\n", picks,
                    s.games, 100.0 * measured, 100.0 * exact.mean, 100.0 * error,
                    (measured - exact.mean) / error, chi, df);
    }

    std::printf(
        "\nWhat a fair draw promises, scored on every game's draw (a run fails past %.0f "
        "standard errors)\n",
        kFairBound);
    std::printf(
        "| Figure | Measured | Uniform draw, exact | Std. error | z |\n|---|---|---|---|---|\n");
    for (const FairMeasure& m : fairMeasures()) {
        std::printf("| %s | %.4f | %.4f | %.4f | %+.1f |\n", qPrintable(m.name), m.measured,
                    m.exact, m.error, m.z());
    }

    gametest::NumberChances quarter{};
    quarter.fill(0.25);
    // Twenty times as many draws as games, so that the chooser's own noise adds little to the
    // chi-square against it.
    const auto chooserDraws = static_cast<int>(std::min<long long>(20 * played_, 2'000'000));
    const auto chooser = gametest::chooserChances(chooserRandom_, chooserDraws);
    std::printf("\nHow often each number was drawn per game (uniform: 0.2500)\n");
    std::printf("| Number | Games | Chooser alone, %d draws |\n|---|---|---|\n", chooserDraws);
    for (int n = 1; n <= kNumbers; ++n) {
        std::printf("| %d | %.4f | %.4f |\n", n,
                    static_cast<double>(drawnCount_[static_cast<std::size_t>(n)]) /
                        static_cast<double>(played_),
                    chooser[static_cast<std::size_t>(n)]);
    }
    const auto [fewest, most] = std::minmax_element(drawnCount_.begin() + 1, drawnCount_.end());
    std::printf(
        "\nLeast drawn: %td in %.4f of the games; most drawn: %td in %.4f\n",
        fewest - drawnCount_.begin(), static_cast<double>(*fewest) / static_cast<double>(played_),
        most - drawnCount_.begin(), static_cast<double>(*most) / static_cast<double>(played_));
    const double againstUniform = gametest::numberChiSquare(drawnCount_, played_, quarter);
    const double againstChooser = gametest::numberChiSquare(drawnCount_, played_, chooser);
    const double spread = std::sqrt(2.0 * (kNumbers - 1));
    std::printf("\nChi-square, 79 degrees of freedom (mean 79, sd %.1f):\n", spread);
    std::printf("  against a uniform draw (1/4 each):   %.1f (z = %.1f)\n", againstUniform,
                (againstUniform - (kNumbers - 1)) / spread);
    std::printf("  against the chooser's frequencies:   %.1f (z = %.1f)\n", againstChooser,
                (againstChooser - (kNumbers - 1)) / spread);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = true;
    const long long games = args.size() > 1 ? args[1].toLongLong(&ok) : 100'000;
    if (!ok || games < 1) {
        std::fprintf(stderr, "usage: vantry-soak [games] [seed]\n");
        return 2;
    }
    const std::uint64_t seed =
        args.size() > 2 ? args[2].toULongLong()
                        : static_cast<std::uint64_t>(
                              std::chrono::steady_clock::now().time_since_epoch().count());
    std::printf("vantry-soak: %lld games, seed %llu\n", games,
                static_cast<unsigned long long>(seed));
    const testsupport::SoundFolder sounds;
    Soak soak(games, seed);
    return soak.run();
}
