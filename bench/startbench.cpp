// startbench: start-up time to the first painted frame and the peak resident memory after
// start-up, of the game's launcher against a bare Qt window, each started anew many times.
//
// Runs on whatever display it is given (scripts/bench.sh gives it Xvfb with a window manager).
// The two programs take turns, so that a busy spell of the machine hits both alike.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "childprocess.h"
#include "stats.h"
#include "tablerow.h"

namespace {

constexpr int kRuns = 15;
constexpr double kTimeLimitSeconds = 60;

struct Start {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakKib = 0;
};

// One start of `program`; false when it did not report a first frame.
bool startOnce(const std::string& program, Start& start) {
    const bench::ChildResult child = bench::runChild({program, "{start}"}, kTimeLimitSeconds);
    std::istringstream output(child.output);
    std::string word;
    while (output >> word) {
        if (word == "firstpaint" && output >> start.seconds >> start.cpuSeconds >> start.peakKib) {
            return true;
        }
    }
    std::fprintf(stderr, "startbench: %s gave no first frame (exit %d%s): %s\n", program.c_str(),
                 child.exitCode, child.timedOut ? ", timed out" : "", child.output.c_str());
    return false;
}

struct Series {
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> peakKib;
};

// The values, scaled, as "12 13 15".
std::string listed(const std::vector<double>& values, double scale) {
    std::string text;
    for (const double value : values) {
        if (!text.empty()) {
            text += ' ';
        }
        text += bench::format("%.0f", value * scale);
    }
    return text;
}

}  // namespace

int main() {
    const std::string dir = bench::ownDirectory();
    const std::string programs[2] = {dir + "/vantry_kenostart", dir + "/vantry_barewindow"};
    Series series[2];
    // One unmeasured start each fills the page cache and the font caches.
    Start start;
    for (const std::string& program : programs) {
        if (!startOnce(program, start)) {
            return 1;
        }
    }
    for (int run = 0; run < kRuns; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (run + turn) % 2;
            if (!startOnce(programs[which], start)) {
                return 1;
            }
            series[which].seconds.push_back(start.seconds);
            series[which].cpuSeconds.push_back(start.cpuSeconds);
            series[which].peakKib.push_back(start.peakKib);
        }
    }

    const double gameMs = 1e3 * bench::median(series[0].seconds);
    const double bareMs = 1e3 * bench::median(series[1].seconds);
    const double ratio = gameMs / bareMs;
    bench::printRow({"1", bench::format("start-up to first painted frame (median of %d)", kRuns),
                     bench::format("%.0f ms", gameMs), bench::format("%.0f ms bare", bareMs),
                     bench::format("%.2fx", ratio), "<= 1.3x", ratio <= 1.3});
    const double gameCpuMs = 1e3 * bench::median(series[0].cpuSeconds);
    const double bareCpuMs = 1e3 * bench::median(series[1].cpuSeconds);
    bench::printRow({"1b", "processor time to the first painted frame",
                     bench::format("%.0f ms", gameCpuMs), bench::format("%.0f ms bare", bareCpuMs),
                     bench::format("%.2fx", gameCpuMs / bareCpuMs), "-", std::nullopt});
    const double gameMib = bench::median(series[0].peakKib) / 1024;
    const double bareMib = bench::median(series[1].peakKib) / 1024;
    const double memoryRatio = gameMib / bareMib;
    bench::printRow({"2", "peak resident memory after start-up", bench::format("%.1f MiB", gameMib),
                     bench::format("%.1f MiB bare", bareMib), bench::format("%.2fx", memoryRatio),
                     "<= 1.3x", memoryRatio <= 1.3});
    bench::printNote(bench::format(
        "1-2: bench/kenostart.cpp repeats src/app/main.cpp line for line (same core library) with "
        "an event filter on the main window; bench/barewindow.cpp shows a bare QWidget the same "
        "way. Each is started %d times as a new process, taking turns; the clock runs from just "
        "before posix_spawn to the event round after the window's first paint event (frame "
        "flushed to the X server); 1b is the process's own processor time then, which a busy "
        "machine disturbs less; memory is VmHWM 0.5 s later. Medians.",
        kRuns));
    bench::printNote("1: every start, game (ms): " + listed(series[0].seconds, 1e3) +
                     "; bare: " + listed(series[1].seconds, 1e3));
    return 0;
}
