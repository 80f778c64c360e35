// callbench: the time per call of the game's busiest procedures, with Google Benchmark, on the
// real main window (shown on the offscreen platform unless a display is given). The game's
// message boxes are recorded; one that would have opened fails its benchmark and the run.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <memory>
#include <set>
#include <string>

#include "environment.h"
#include "game/frmkeno.h"
#include "game/shippedprogram.h"
#include "messageguard.h"
#include "rowreporter.h"
#include "rules/numberchooser.h"
#include "rules/round.h"
#include "tablerow.h"

namespace {

// The game as the program builds it; its sound device is never opened here.
struct Table {
    game::ShippedProgram shipped;
    rules::ClockRandomSource& random = shipped.random;
    game::FrmKeno& window = shipped.program.window();
};

std::unique_ptr<Table> table;

// Every pick count in turn, so that every call shows other rows and amounts.
void displayPay(benchmark::State& state) {
    std::int16_t count = 2;
    for (auto _ : state) {
        table->window.DisplayPay(count);
        count = count == 10 ? 2 : static_cast<std::int16_t>(count + 1);
    }
}

// Two cards of ten in turn, so that every call repaints twenty cells in another look. The card
// changes through clicks on the board, outside the time measured: the picks first taken back,
// then the other ten picked. Google Benchmark calls this more than once on the same window, and
// a call may end with either card: each starts from the trash card, or its first clicks would
// pick an eleventh number.
void cleartable(benchmark::State& state) {
    game::FrmKeno& window = table->window;
    const auto clickRange = [&window](int from) {
        for (int n = from; n < from + 10; ++n) {
            window.BtnPick_Click(static_cast<std::int16_t>(n));
        }
    };
    window.BtnWCard_Click();
    clickRange(1);
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        clickRange(first ? 1 : 11);
        clickRange(first ? 11 : 1);
        state.ResumeTiming();
        window.cleartable();
        first = !first;
    }
}

// The draw of a game: a clear board, a reseed and twenty distinct numbers.
void drawOfTwenty(benchmark::State& state) {
    for (auto _ : state) {
        rules::NumberBoard board{};
        table->random.reseed();
        for (int k = 1; k <= 20; ++k) {
            board[rules::nextDrawnNumber(board, table->random)] = 1;
        }
        benchmark::DoNotOptimize(board);
    }
}

// The choice of a quick pick alone: a reseed and ten distinct numbers.
void quickPickNumbers(benchmark::State& state) {
    for (auto _ : state) {
        rules::NumberBoard board{};
        table->random.reseed();
        for (int k = 1; k <= 10; ++k) {
            board[rules::nextQuickPick(board, table->random.next())] = 1;
        }
        benchmark::DoNotOptimize(board);
    }
}

// A whole press of play decided by the rules, the window left out: ten picks at $1.00 from
// $100.00, the draw, the hits and the win.
void roundOfPlay(benchmark::State& state) {
    rules::GameState game;
    for (int n = 1; n <= 10; ++n) {
        game.clickCell(n * 7);
    }
    game.Money = rules::kStartingMoney;
    game.Bet = rules::Money::fromCents(100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules::playRound(game, table->random));
    }
}

// The whole quick-pick button: the choice, 90 cell paints, the count and the pay table.
void quickPickButton(benchmark::State& state) {
    for (auto _ : state) {
        table->window.BtnQuik_Click();
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessDisplayed();
    QApplication app(argc, argv);
    bench::MessageGuard messages;
    table = std::make_unique<Table>();
    table->window.show();
    QApplication::processEvents();

    struct Entry {
        const char* id;
        const char* name;
        void (*function)(benchmark::State&);
        const char* figure;
    };
    const Entry entries[] = {
        {"7a", "DisplayPay", displayPay, "DisplayPay(2..10 in turn)"},
        {"7b", "cleartable", cleartable, "cleartable (20 of 80 cells change look)"},
        {"7c", "drawOfTwenty", drawOfTwenty, "one draw of twenty (reseed + 20 numbers)"},
        {"7d", "quickPickNumbers", quickPickNumbers, "one quick pick, the ten numbers alone"},
        {"7e", "quickPickButton", quickPickButton, "one quick pick, BtnQuik_Click whole"},
        {"7f", "roundOfPlay", roundOfPlay, "one round of play decided by the rules"},
    };
    // Each call is looked at for boxes: a benchmark that showed one is no figure.
    std::set<std::string> failed;
    for (const Entry& entry : entries) {
        benchmark::RegisterBenchmark(entry.name,
                                     [&entry, &failed, &messages](benchmark::State& state) {
                                         entry.function(state);
                                         if (!messages.check(entry.name)) {
                                             failed.insert(entry.name);
                                         }
                                     });
    }
    benchmark::Initialize(&argc, argv);
    bench::RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Entry& entry : entries) {
        const auto found = reporter.nanosecondsPerCall().find(entry.name);
        const double ns = found == reporter.nanosecondsPerCall().end() ? 0 : found->second;
        const std::string measured = failed.contains(entry.name) ? "FAILED: a message box"
                                     : ns >= 1e4 ? bench::format("%.1f us", ns / 1e3)
                                                 : bench::format("%.0f ns", ns);
        bench::printRow({entry.id, entry.figure, measured, "-", "per call", "-", std::nullopt});
    }
    bench::printNote(
        "7: Google Benchmark (bench/callbench.cpp), real time per call on the shown main window; "
        "the paints only mark widgets for the next frame, which is not included.");
    table.reset();
    return messages.exitStatus();
}
