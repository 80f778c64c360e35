// instantbench: a game at the draw speed Instant, through the real main window, SDL's dummy
// driver and real records in a folder of the run's own: the time from the press of play to the
// win shown (the banner's "Winner" painted), and to the game's end with its record written.
//
// Each game draws 1 to 20 on the card 1 and 2, a small win, so that every game ends with the win
// sound; the sound device is opened before the first game, as a run's first ball does.
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "candidates.h"
#include "controls/panel3d.h"
#include "environment.h"
#include "game/frmkeno.h"
#include "game/program.h"
#include "linedrecords.h"
#include "messageguard.h"
#include "privatesettings.h"
#include "procstats.h"
#include "scriptedrandom.h"
#include "sound/sdlwaveout.h"
#include "stats.h"
#include "tablerow.h"

namespace {

using bench::format;

constexpr int kGames = 25;

// When the banner is first painted with a win after `armed` was set: the moment the player sees
// the win.
class WinPaintWatch : public QObject {
public:
    explicit WinPaintWatch(controls::Panel3D* banner) : banner_(banner) {
        banner->installEventFilter(this);
    }
    void arm() {
        armed_ = true;
        shownAt_ = 0;
    }
    double shownAt() const { return shownAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed_ && watched == banner_ && event->type() == QEvent::Paint &&
            banner_->caption().startsWith(QStringLiteral("Winner"))) {
            shownAt_ = bench::monotonicSeconds();
            armed_ = false;
        }
        return false;
    }

private:
    controls::Panel3D* banner_;
    bool armed_ = false;
    double shownAt_ = 0;
};

void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessDisplayed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::useOwnSounds(dir);
    bench::MessageGuard messages;
    qputenv("SDL_AUDIODRIVER", "dummy");

    std::vector<double> values;
    for (int game = 0; game < kGames; ++game) {
        const std::vector<double> draw = testsupport::drawValues(testsupport::range(1, 20));
        values.insert(values.end(), draw.begin(), draw.end());
    }
    testsupport::ScriptedRandom random(values);
    sound::SdlWaveOut device;
    testsupport::PrivateSettings settings;
    settings.settings().setDrawSpeed(rules::DrawSpeed::Instant);
    testsupport::LinedRecords records(
        std::filesystem::path(QFile::encodeName(dir.filePath("records.sqlite")).toStdString()));
    game::Program program(random, device, settings.settings(), records.store);
    game::FrmKeno& window = program.window();
    program.show();
    runEventLoop(1000);
    if (program.sound().LoadWave("c:\\windows\\Balldrop.wav")) {
        program.sound().PlayWave();
    }
    window.BtnPick_Click(1);
    window.BtnPick_Click(2);
    runEventLoop(200);

    WinPaintWatch watch(window.ui().PNLJACKPOT);
    std::vector<double> toWin;
    std::vector<double> toEnd;
    for (int game = 0; game < kGames; ++game) {
        watch.arm();
        const double pressed = bench::monotonicSeconds();
        window.BtnPlay_Click();
        const double ended = bench::monotonicSeconds();
        if (watch.shownAt() == 0) {
            std::fprintf(stderr, "instantbench: game %d never painted its win\n", game + 1);
            return 1;
        }
        toWin.push_back(1e3 * (watch.shownAt() - pressed));
        toEnd.push_back(1e3 * (ended - pressed));
        runEventLoop(50);
    }
    if (!messages.check("the games at Instant") || !records.warnings.isEmpty() ||
        records.store.statistics().allTime.games != kGames) {
        std::fprintf(stderr, "instantbench: a box came up, or the games were not all recorded\n");
        return 1;
    }
    const double win = bench::median(toWin);
    bench::printRow({"9g",
                     format("a game at Instant speed, the press to the win shown (median of %d, "
                            "SDL dummy)",
                            kGames),
                     format("%.1f ms", win), "-", "-", "<= 50 ms", win <= 50});
    bench::printNote(format(
        "9g: bench/instantbench.cpp plays the card 1, 2 on the draw 1 to 20 (a small win) at "
        "Instant, through the real window on the display it is given, with SDL's dummy driver and "
        "the records in a folder of its own; the win is shown when the banner is first painted "
        "with it. Slowest of the %d: %.1f ms. The game's end, the win's sound of 550 ms played "
        "and the game recorded: median %.0f ms.",
        kGames, *std::max_element(toWin.begin(), toWin.end()), bench::median(toEnd)));
    return messages.exitStatus();
}
