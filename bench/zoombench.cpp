// zoombench: the resident memory of the game over many zoom changes, made as the player makes
// them: the main window's zoom in and out (each step kept in the settings), with the help menu,
// the instructions, the about and the exit windows open beside it, every window painted at each
// step.
//
// The zoom walks up from 100 % to the largest step the screen takes and down again, over and
// over. The first changes load what any first look at a step loads (each step's faces, glyphs and
// pictures); from then on a change may keep nothing. The figure is the peak resident memory after
// the last change against the peak after the first ones.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "environment.h"
#include "game/frmkeno.h"
#include "game/program.h"
#include "messageguard.h"
#include "procstats.h"
#include "quietgame.h"
#include "services/viewzoom.h"
#include "tablerow.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

namespace {

using bench::format;

constexpr int kFirstChanges = 10;
constexpr int kChanges = 1000;
constexpr double kGoalMib = 1.0;

// Walks the zoom one step up or down, turning at either end.
class ZoomWalk {
public:
    explicit ZoomWalk(game::FrmKeno& window) : window_(window) {}

    // One step, every window painted at it; false when the screen takes no step but 100 %.
    bool change() {
        for (int tries = 0; tries < 2; ++tries) {
            const int before = services::zoomPercent();
            up_ ? window_.zoomIn() : window_.zoomOut();
            if (services::zoomPercent() != before) {
                paintAll();
                return true;
            }
            up_ = !up_;
        }
        return false;
    }

private:
    static void paintAll() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                window->repaint();
            }
        }
        QCoreApplication::processEvents();
    }

    game::FrmKeno& window_;
    bool up_ = true;
};

// The peak resident size: the kernel's, which it brings up to date only at some events (an unmap,
// say), or the largest seen after a change when that is larger.
class PeakResident {
public:
    void look() { seen_ = std::max({seen_, bench::residentKib(), bench::peakResidentKib()}); }
    std::int64_t kib() const { return seen_; }

private:
    std::int64_t seen_ = 0;
};

double mib(std::int64_t kib) {
    return static_cast<double>(kib) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessDisplayed();
    QApplication app(argc, argv);
    bench::QuietGame quiet;
    bench::MessageGuard& messages = quiet.messages;
    game::Program& program = quiet.program;
    game::FrmKeno& window = program.window();
    program.show();
    windows::SecondaryWindows& others = window.secondaryWindows();
    windows::showWindow(others.helpMenu());
    windows::showWindow(others.instructions());
    windows::showWindow(others.about());
    windows::showWindow(others.exitConfirm());
    // The window manager maps them in its own time; a window not yet shown on the screen paints
    // nothing, and its first look at each step would come later than the first changes.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && !QTest::qWaitForWindowExposed(shown)) {
            std::fprintf(stderr, "zoombench: the window \"%s\" was never shown\n",
                         qPrintable(shown->windowTitle()));
            return 1;
        }
    }

    ZoomWalk walk(window);
    PeakResident peak;
    int largest = services::zoomPercent();
    for (int i = 0; i < kFirstChanges; ++i) {
        if (!walk.change()) {
            std::fprintf(stderr, "zoombench: the screen takes no zoom step above 100 %%\n");
            return 1;
        }
        peak.look();
        largest = std::max(largest, services::zoomPercent());
    }
    const std::int64_t firstResident = bench::residentKib();
    const std::int64_t firstPeak = peak.kib();
    QElapsedTimer timer;
    timer.start();
    for (int i = kFirstChanges; i < kChanges; ++i) {
        walk.change();
        peak.look();
    }
    const double perChangeMs =
        static_cast<double>(timer.elapsed()) / static_cast<double>(kChanges - kFirstChanges);
    const std::int64_t lastResident = bench::residentKib();
    const std::int64_t lastPeak = peak.kib();
    messages.check("the zoom changes");

    const double grownMib = mib(lastPeak - firstPeak);
    bench::printRow({"8",
                     format("peak resident memory after %d zoom changes, against the first %d",
                            kChanges, kFirstChanges),
                     format("%.1f MiB", mib(lastPeak)), format("%.1f MiB", mib(firstPeak)),
                     format("+%.2f MiB", grownMib), format("< +%.0f MiB", kGoalMib),
                     grownMib < kGoalMib});
    bench::printNote(format(
        "8: bench/zoombench.cpp zooms the game in and out as the player does (100 to %d %%, the "
        "largest step the screen takes, and back again; each step kept in the settings), with "
        "the help menu, instructions, about and exit windows open, every window painted at each "
        "step (%.1f ms a change). Resident after %d changes %.1f MiB, after %d %.1f MiB; the peak "
        "is the kernel's (VmHWM) or the largest resident size seen after a change, whichever is "
        "larger: the kernel brings its peak up to date only now and then.",
        largest, perChangeMs, kFirstChanges, mib(firstResident), kChanges, mib(lastResident)));
    return messages.exitStatus();
}
