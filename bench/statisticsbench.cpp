// statisticsbench: the time the statistics window takes to open over the records of a million
// games, as a player opens it over the game: built, the figures read, shown and painted. The
// database is generated first, by the store itself, as recordsbench makes it; each first opening
// is measured in a process of its own, started with the game's window shown, as the first opening
// of a run.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "childprocess.h"
#include "environment.h"
#include "game/program.h"
#include "generatedgames.h"
#include "messageguard.h"
#include "procstats.h"
#include "quietgame.h"
#include "records/recordsstore.h"
#include "stats.h"
#include "tablerow.h"
#include "windows/statisticswindow.h"

namespace {

namespace fs = std::filesystem;
using bench::format;

constexpr int kGeneratedGames = 1'000'000;
constexpr int kBatch = 10'000;
constexpr int kFirstOpenings = 9;
constexpr int kReopenings = 25;
constexpr double kGoalMs = 150;
// The parent starts this same executable again with this option and the database's path; main()
// tells the two roles apart by it.
constexpr char kOpenOption[] = "--open";

// Notices when a window has painted after it was shown.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }

    // Waits until the window has painted since the last call, and the frame has gone to the
    // display (the event round after the paint); false when it never painted.
    bool waitForPaint() {
        // The five seconds bound the wait for a window that never paints. A paint that came before
        // the call, inside open() for instance, has already set the flag, and the loop is then
        // skipped.
        const double deadline = bench::monotonicSeconds() + 5;
        while (!painted_ && bench::monotonicSeconds() < deadline) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        QCoreApplication::processEvents();
        const bool painted = painted_;
        // Cleared only after the last event round, so that further paints in that round are not
        // taken for the next opening.
        painted_ = false;
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            painted_ = true;
        }
        // False lets the event go on to the window; true would swallow the paint.
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

double sinceMs(double start) {
    return 1e3 * (bench::monotonicSeconds() - start);
}

// The child: the game's window shown, then the statistics window built and opened over the
// records in `file`, then closed and opened again. Prints
//   opened FIRST_MS reopened MEDIAN_MS read MEDIAN_MS games N
int openWindow(const fs::path& file) {
    bench::useOffscreenUnlessDisplayed();
    // QApplication refers to argc and argv for its whole life, so they are declared before it. It
    // sees only the program's name, not the option or the path.
    int argc = 1;
    char name[] = "vantry_statisticsbench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    bench::QuietGame quiet;
    bench::MessageGuard& messages = quiet.messages;
    game::Program& program = quiet.program;
    program.show();
    // The game's window is on the screen before any clock starts, so its own showing is not
    // counted in the first opening.
    if (!QTest::qWaitForWindowExposed(&program.window())) {
        std::fprintf(stderr, "statisticsbench: the game's window was never shown\n");
        return 1;
    }
    // The store's callback holds a reference to this flag, so it is declared first and outlives
    // the store. A failure does not stop the openings; it makes the process return 1 after them.
    bool failed = false;
    records::RecordsStore store(file, [&failed](const std::string& line) {
        std::fprintf(stderr, "statisticsbench: %s\n", line.c_str());
        failed = true;
    });
    std::int64_t games = 0;
    std::vector<double> reads;
    // The window's source of figures: each call adds its own time to `reads` and leaves the game
    // count for the printed line, where the parent checks it.
    const auto read = [&] {
        const double start = bench::monotonicSeconds();
        records::Statistics statistics = store.statistics();
        reads.push_back(sinceMs(start));
        games = statistics.allTime.games;
        return statistics;
    };

    // Started before the window is built, so construction counts in the first figure; the
    // reopenings below time only open() and the paint.
    const double start = bench::monotonicSeconds();
    auto* window = new windows::StatisticsWindow(
        &program.window(), read, [] { return std::optional<std::string>("not in a benchmark"); });
    PaintWatch watch(window);
    window->open();
    const bool painted = watch.waitForPaint();
    const double firstMs = sinceMs(start);

    std::vector<double> reopened;
    for (int i = 0; i < kReopenings && painted; ++i) {
        window->close();
        // The closing is dealt with before the clock starts. The same object is opened again, so
        // it must not delete itself on close.
        QCoreApplication::processEvents();
        const double again = bench::monotonicSeconds();
        window->open();
        if (!watch.waitForPaint()) {
            std::fprintf(stderr, "statisticsbench: the window did not paint when opened again\n");
            return 1;
        }
        reopened.push_back(sinceMs(again));
    }
    messages.check("opening the statistics");
    // Without a first paint the loop above never ran and `reopened` is empty; returning here keeps
    // it from median().
    if (!painted || failed) {
        std::fprintf(stderr, "statisticsbench: the window did not paint, or the records failed\n");
        return 1;
    }
    // main() parses this line by its exact words and order, so the two change together.
    std::printf("opened %.3f reopened %.3f read %.3f games %lld\n", firstMs,
                bench::median(reopened), bench::median(reads), static_cast<long long>(games));
    return messages.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kOpenOption) == 0) {
        return openWindow(argv[2]);
    }
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "vantry" / "records.sqlite";
    double generateSeconds = 0;
    {
        // The end of this block destroys the store, then the application, before any child process
        // opens the same file.
        QCoreApplication app(argc, argv);
        bool failed = false;
        records::RecordsStore store(file, [&failed](const std::string& line) {
            std::fprintf(stderr, "statisticsbench: %s\n", line.c_str());
            failed = true;
        });
        bench::GameMaker maker;
        generateSeconds = bench::recordGenerated(store, maker, kGeneratedGames, kBatch);
        if (failed) {
            return 1;
        }
    }

    std::vector<double> firsts;
    std::vector<double> reopens;
    std::vector<double> reads;
    // Whether every run so far gave a usable result; nothing to do with audio.
    bool sound = true;
    const std::string self = bench::ownDirectory() + "/vantry_statisticsbench";
    for (int run = 0; run < kFirstOpenings; ++run) {
        const bench::ChildResult child = bench::runChild({self, kOpenOption, file.string()}, 60);
        double first = 0;
        double reopen = 0;
        double read = 0;
        long long games = 0;
        // sscanf gives 4 only if the output begins with "opened" and all four numbers are found.
        // The count must then be 1,000,000, so a child that read other records is refused.
        if (child.exitCode != 0 ||
            std::sscanf(child.output.c_str(), "opened %lf reopened %lf read %lf games %lld", &first,
                        &reopen, &read, &games) != 4 ||
            games != kGeneratedGames) {
            std::fprintf(stderr, "statisticsbench: a run failed: %s\n", child.output.c_str());
            sound = false;
            // One bad run ends the series, but the results before it are still reported, marked
            // FAILED and with the goals unmet.
            break;
        }
        firsts.push_back(first);
        reopens.push_back(reopen);
        reads.push_back(read);
    }
    // The medians, and the smallest and largest values dereferenced in the note, need at least one
    // result.
    if (firsts.empty()) {
        return 1;
    }
    const char* failed = sound ? "" : " FAILED";
    const double firstMs = bench::median(firsts);
    // The goal is tested on the unrounded median: 150.04 prints as 150.0 ms and still misses it.
    bench::printRow({"9e",
                     format("the statistics window's first opening over %d games: built, read, "
                            "shown and painted, median of %d runs%s",
                            kGeneratedGames, kFirstOpenings, failed),
                     format("%.1f ms", firstMs), "-", format("%.1f ms", firstMs),
                     format("<= %.0f ms", kGoalMs), sound && firstMs <= kGoalMs});
    const double reopenMs = bench::median(reopens);
    bench::printRow({"9f",
                     format("the statistics window opened again: read, shown and painted, median "
                            "of %d a run%s",
                            kReopenings, failed),
                     format("%.1f ms", reopenMs), "-", format("%.1f ms", reopenMs),
                     format("<= %.0f ms", kGoalMs), sound && reopenMs <= kGoalMs});
    bench::printNote(format(
        "9e, 9f: bench/statisticsbench.cpp generates a database of %d games as 9a to 9d do "
        "(%.1f s), then opens the statistics window in %d processes of its own, each over the "
        "game's main window already shown (its faces loaded, as when a player opens it): the "
        "window built, the figures read (the store's statistics, median %.2f ms of them), the "
        "window shown and its first paint handed to the display. 9f closes it and opens it again "
        "%d times in each process; the figure is the median of the processes' medians, from "
        "%.1f to %.1f ms for the first openings.",
        kGeneratedGames, generateSeconds, kFirstOpenings, bench::median(reads), kReopenings,
        *std::min_element(firsts.begin(), firsts.end()),
        *std::max_element(firsts.begin(), firsts.end())));
    // A missed goal shows only in the rows; the exit status tells of failed runs.
    return sound ? 0 : 1;
}
