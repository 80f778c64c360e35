// startbench: start-up time to the first painted frame and the peak resident memory after
// start-up, of the game's launcher against a bare Qt window (and one with a single label), each
// started anew many times; and the game's end, from its window's close to the process gone.
//
// Runs on whatever display it is given (scripts/bench.sh gives it Xvfb with a window manager).
// The programs take turns, so that a busy spell of the machine hits all alike.
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "childprocess.h"
#include "environment.h"
#include "stats.h"
#include "tablerow.h"

namespace {

constexpr int kRuns = 25;
constexpr int kEndRuns = 15;
constexpr double kTimeLimitSeconds = 60;

struct Start {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakKib = 0;
};

// One start of a program given with its arguments; false when it did not report a first frame
// or did not end with status 0 (the game's launcher fails a start that would have shown a box).
bool startOnce(const std::vector<std::string>& program, Start& start) {
    std::vector<std::string> arguments = {program.front(), "{start}"};
    arguments.insert(arguments.end(), program.begin() + 1, program.end());
    const bench::ChildResult child = bench::runChild(arguments, kTimeLimitSeconds);
    std::istringstream output(child.output);
    std::string word;
    while (child.exitCode == 0 && output >> word) {
        if (word == "firstpaint" && output >> start.seconds >> start.cpuSeconds >> start.peakKib) {
            return true;
        }
    }
    std::fprintf(stderr, "startbench: %s gave no first frame (exit %d%s): %s\n",
                 program.front().c_str(), child.exitCode, child.timedOut ? ", timed out" : "",
                 child.output.c_str());
    return false;
}

// One start of the game that ends by its close box once it has played a sound: the seconds from
// the close to the moment the process had ended, or nothing when it did not end so, with status 0.
std::optional<double> endOnce(const std::string& game) {
    const bench::ChildResult child = bench::runChild({game, "{start}", "end"}, kTimeLimitSeconds);
    const double ended = child.startedAt + child.seconds;
    std::istringstream output(child.output);
    std::string word;
    double closing = 0;
    while (child.exitCode == 0 && output >> word) {
        if (word == "closing" && output >> closing) {
            return ended - closing;
        }
    }
    std::fprintf(stderr, "startbench: the game did not end by its close box (exit %d%s): %s\n",
                 child.exitCode, child.timedOut ? ", timed out" : "", child.output.c_str());
    return std::nullopt;
}

struct Series {
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> peakKib;
};

// The values, scaled, as "12 13 15" (or with `decimals`).
std::string listed(const std::vector<double>& values, double scale, int decimals = 0) {
    std::string text;
    for (const double value : values) {
        if (!text.empty()) {
            text += ' ';
        }
        text += bench::format("%.*f", decimals, value * scale);
    }
    return text;
}

}  // namespace

int main() {
    // The game's records in a folder of the run's own: the first start makes the database, the
    // others open it, as a returning player's game does.
    const QTemporaryDir state;
    bench::useOwnState(state);
    const std::string dir = bench::ownDirectory();
    // The game, the bare window, the bare window with one label.
    const std::vector<std::string> programs[3] = {{dir + "/vantry_kenostart"},
                                                  {dir + "/vantry_barewindow"},
                                                  {dir + "/vantry_barewindow", "text"}};
    constexpr int kPrograms = 3;
    Series series[kPrograms];
    // One unmeasured start each fills the page cache and the font caches.
    Start start;
    for (const std::vector<std::string>& program : programs) {
        if (!startOnce(program, start)) {
            return 1;
        }
    }
    for (int run = 0; run < kRuns; ++run) {
        for (int turn = 0; turn < kPrograms; ++turn) {
            const int which = (run + turn) % kPrograms;
            if (!startOnce(programs[which], start)) {
                return 1;
            }
            series[which].seconds.push_back(start.seconds);
            series[which].cpuSeconds.push_back(start.cpuSeconds);
            series[which].peakKib.push_back(start.peakKib);
        }
    }

    const auto medianOf = [&series](int which, auto Series::*values, double scale) {
        return scale * bench::median(series[which].*values);
    };
    const double gameMs = medianOf(0, &Series::seconds, 1e3);
    const double bareMs = medianOf(1, &Series::seconds, 1e3);
    const double textMs = medianOf(2, &Series::seconds, 1e3);
    bench::printRow({"1", bench::format("start-up to first painted frame (median of %d)", kRuns),
                     bench::format("%.0f ms", gameMs), bench::format("%.0f ms bare", bareMs),
                     bench::format("%.2fx", gameMs / bareMs), "<= 1.3x", gameMs / bareMs <= 1.3});
    bench::printRow({"1b", "the same, against a bare window with one label",
                     bench::format("%.0f ms", gameMs), bench::format("%.0f ms bare+label", textMs),
                     bench::format("%.2fx", gameMs / textMs), "-", std::nullopt});
    const double gameCpuMs = medianOf(0, &Series::cpuSeconds, 1e3);
    const double bareCpuMs = medianOf(1, &Series::cpuSeconds, 1e3);
    const double textCpuMs = medianOf(2, &Series::cpuSeconds, 1e3);
    bench::printRow({"1c", "processor time to the first painted frame",
                     bench::format("%.0f ms", gameCpuMs),
                     bench::format("%.0f ms bare, %.0f ms bare+label", bareCpuMs, textCpuMs),
                     bench::format("%.2fx", gameCpuMs / bareCpuMs), "-", std::nullopt});
    const double gameMib = medianOf(0, &Series::peakKib, 1.0 / 1024);
    const double bareMib = medianOf(1, &Series::peakKib, 1.0 / 1024);
    const double textMib = medianOf(2, &Series::peakKib, 1.0 / 1024);
    bench::printRow({"2", "peak resident memory after start-up", bench::format("%.1f MiB", gameMib),
                     bench::format("%.1f MiB bare", bareMib),
                     bench::format("%.2fx", gameMib / bareMib), "<= 1.3x",
                     gameMib / bareMib <= 1.3});
    bench::printRow({"2b", "the same, against a bare window with one label",
                     bench::format("%.1f MiB", gameMib),
                     bench::format("%.1f MiB bare+label", textMib),
                     bench::format("%.2fx", gameMib / textMib), "-", std::nullopt});
    bench::printNote(bench::format(
        "1-2: bench/kenostart.cpp starts the game as src/app/main.cpp does (game::Program) with "
        "an event filter on the main window; bench/barewindow.cpp shows a bare QWidget the same "
        "way, and for 1b and 2b one holding a single QLabel, whose first text brings in Qt's "
        "font database and a face. Each is started %d times as a new process, in turn; the "
        "clock runs from just before posix_spawn to the event round after the window's first "
        "paint event (the frame flushed to the X server); 1c is the process's own processor "
        "time then; memory is VmHWM 0.5 s later. Medians.",
        kRuns));
    bench::printNote("1: every start (ms), game: " + listed(series[0].seconds, 1e3) +
                     "; bare: " + listed(series[1].seconds, 1e3) +
                     "; bare+label: " + listed(series[2].seconds, 1e3));

    // The device open, as a game leaves it, on SDL's dummy driver: it plays at once on any
    // machine, with no sound server to start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<double> ends;
    for (int run = 0; run < kEndRuns; ++run) {
        const std::optional<double> end = endOnce(programs[0].front());
        if (!end) {
            return 1;
        }
        ends.push_back(*end);
    }
    const double endMs = 1e3 * bench::median(ends);
    constexpr double kEndGoalMs = 300;
    bench::printRow(
        {"1d", bench::format("the end, window closed to process gone (median of %d)", kEndRuns),
         bench::format("%.1f ms", endMs), "-", "-", bench::format("<= %.0f ms", kEndGoalMs),
         endMs <= kEndGoalMs});
    bench::printNote(
        "1d: bench/kenostart.cpp with \"end\" plays the ball sound after its first frame (SDL's "
        "dummy driver), then closes its window as the close box does; the clock runs from just "
        "before the close to the benchmark's waitpid() for the process. Every end (ms): " +
        listed(ends, 1e3, 1));
    return 0;
}
