// gamebench: whole games through the real main window and real sounds: the processor share of a
// game, the processor share while idle with the banner running, and a game's wall time against
// the summed length of the sounds it played, on SDL's dummy driver and on a PulseAudio null sink;
// and a game at the draw speed Instant, from the press of play to the win shown.
//
// Three games are played, always with the draw 1 to 20: one that wins nothing (20 ball sounds),
// one small win (the change sound) and one big win (the chunk sound), three rounds of them. The
// sound device is opened once before them, as the game's first ball does, and that first open is
// reported apart. A shared machine disturbs processor times from one game to the next, so the
// processor share is the median of the games'.
#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "candidates.h"
#include "controls/panel3d.h"
#include "environment.h"
#include "game/frmkeno.h"
#include "game/program.h"
#include "linedrecords.h"
#include "messageguard.h"
#include "meteredwaveout.h"
#include "privatesettings.h"
#include "procstats.h"
#include "scriptedrandom.h"
#include "sound/sdlwaveout.h"
#include "stats.h"
#include "tablerow.h"

namespace {

using bench::format;

constexpr int kIdleMs = 10000;
constexpr int kRounds = 3;
constexpr int kSettleMs = 1000;
constexpr int kInstantGames = 25;

struct Card {
    const char* name;
    std::vector<std::int16_t> picks;
};

// With the draw 1 to 20: no hit, two hits of two, eight hits of eight.
const std::vector<Card> kCards = {
    {"no win", {61, 62}},
    {"small win", {1, 2}},
    {"big win", {1, 2, 3, 4, 5, 6, 7, 8}},
};

// Values that make every game draw 1, 2, ..., 20 in that order.
std::vector<double> drawsOfOneToTwenty(std::size_t games) {
    const std::vector<double> game = testsupport::drawValues(testsupport::range(1, 20));
    std::vector<double> values;
    for (std::size_t g = 0; g < games; ++g) {
        values.insert(values.end(), game.begin(), game.end());
    }
    return values;
}

void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The processor share of one core that the whole process used while its event loop ran idle.
double idleShare(int milliseconds) {
    const double cpu = bench::cpuSeconds();
    const double wall = bench::monotonicSeconds();
    runEventLoop(milliseconds);
    return (bench::cpuSeconds() - cpu) / (bench::monotonicSeconds() - wall);
}

struct Figures {
    double firstSoundMs = 0;  // the first sound's LoadWave + PlayWave, the device's open included
    double firstSoundLengthMs = 0;
    double wall = 0;   // seconds, all games
    double cpu = 0;    // seconds, all games
    double sound = 0;  // seconds of sound played, all games
    int sounds = 0;
    std::vector<double> gameRatios;  // by card, the median of the rounds
    std::vector<double> ballPaces;   // every game's: ball to ball / the ball sound's length
    std::vector<double> cpuShares;   // every game's
    double idleAfterStart = 0;
    double idleAfterGames = 0;
};

// The game as the program builds it, with SDL on the driver set in SDL_AUDIODRIVER and a meter
// between the sound module and the device.
// A game's ball to ball time against the ball sound: from the first ball sound's start to the
// twentieth's, over nineteen ball sounds.
double ballPace(const bench::MeteredWaveOut& meter) {
    const auto& at = meter.writeTimes();
    if (at.size() < 20) {
        return 0;
    }
    const std::chrono::duration<double> span = at[19] - at[0];
    return span.count() / 19 / std::chrono::duration<double>(meter.lengths()[0]).count();
}

// The games, on SDL's driver as the environment chooses it (`where`, in the messages); `idle` also
// measures the processor while the game waits, after start-up and after the games. A message box
// in a game is told at once as a failure.
Figures playGames(bool idle, const char* where, bench::MessageGuard& messages) {
    Figures figures;
    sound::SdlWaveOut device;
    bench::MeteredWaveOut meter(device);
    testsupport::ScriptedRandom random(drawsOfOneToTwenty(kRounds * kCards.size()));
    testsupport::PrivateSettings settings;
    testsupport::LinedRecords records(std::nullopt);
    game::Program program(random, meter, settings.settings(), records.store);
    game::FrmKeno& window = program.window();
    sound::WaveSound& sound = program.sound();
    program.show();
    runEventLoop(kSettleMs);
    if (idle) {
        figures.idleAfterStart = idleShare(kIdleMs);
    }

    const double first = bench::monotonicSeconds();
    if (sound.LoadWave("c:\\windows\\Balldrop.wav")) {
        sound.PlayWave();
    }
    figures.firstSoundMs = 1e3 * (bench::monotonicSeconds() - first);
    figures.firstSoundLengthMs = 1e3 * std::chrono::duration<double>(meter.played()).count();
    messages.check(format("the first sound, %s", where));

    std::vector<std::vector<double>> ratios(kCards.size());
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t c = 0; c < kCards.size(); ++c) {
            window.BtnWCard_Click();
            for (const std::int16_t pick : kCards[c].picks) {
                window.BtnPick_Click(pick);
            }
            runEventLoop(100);
            meter.restart();
            const double cpu = bench::cpuSeconds();
            const double wall = bench::monotonicSeconds();
            window.BtnPlay_Click();
            const double gameWall = bench::monotonicSeconds() - wall;
            const double gameCpu = bench::cpuSeconds() - cpu;
            const double played = std::chrono::duration<double>(meter.played()).count();
            figures.cpu += gameCpu;
            figures.wall += gameWall;
            figures.sound += played;
            figures.sounds += meter.sounds();
            figures.cpuShares.push_back(gameCpu / gameWall);
            figures.ballPaces.push_back(ballPace(meter));
            ratios[c].push_back(gameWall / played);
            messages.check(
                format("the game \"%s\" of round %d, %s", kCards[c].name, round + 1, where));
        }
    }
    for (const std::vector<double>& card : ratios) {
        figures.gameRatios.push_back(bench::median(card));
    }
    if (idle) {
        figures.idleAfterGames = idleShare(kIdleMs);
    }
    return figures;
}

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

// Games at Instant on the card 1 and 2, each drawing 1 to 20 (a small win), with the records in
// `dir`, on the driver SDL_AUDIODRIVER names: the press of play to the win shown, the banner's
// "Winner" painted.
void printInstantRow(const QTemporaryDir& dir, bench::MessageGuard& messages) {
    testsupport::ScriptedRandom random(drawsOfOneToTwenty(kInstantGames));
    sound::SdlWaveOut device;
    testsupport::PrivateSettings settings;
    settings.settings().setDrawSpeed(rules::DrawSpeed::Instant);
    testsupport::LinedRecords records(
        std::filesystem::path(QFile::encodeName(dir.filePath("records.sqlite")).toStdString()));
    game::Program program(random, device, settings.settings(), records.store);
    game::FrmKeno& window = program.window();
    program.show();
    runEventLoop(kSettleMs);
    if (program.sound().LoadWave("c:\\windows\\Balldrop.wav")) {
        program.sound().PlayWave();
    }
    window.BtnPick_Click(1);
    window.BtnPick_Click(2);
    runEventLoop(200);

    WinPaintWatch watch(window.ui().PNLJACKPOT);
    std::vector<double> toWin;
    std::vector<double> toEnd;
    for (int game = 0; game < kInstantGames; ++game) {
        watch.arm();
        const double pressed = bench::monotonicSeconds();
        window.BtnPlay_Click();
        const double ended = bench::monotonicSeconds();
        toWin.push_back(1e3 * (watch.shownAt() - pressed));
        toEnd.push_back(1e3 * (ended - pressed));
        runEventLoop(50);
    }
    const bool sound = messages.check("the games at Instant") && records.warnings.isEmpty() &&
                       records.store.statistics().allTime.games == kInstantGames &&
                       std::none_of(toWin.begin(), toWin.end(), [](double ms) { return ms < 0; });
    const double win = bench::median(toWin);
    bench::printRow({"9g",
                     format("a game at Instant speed, the press to the win shown (median of %d, "
                            "SDL dummy)%s",
                            kInstantGames, sound ? "" : " FAILED"),
                     format("%.1f ms", win), "-", "-", "<= 50 ms", sound && win <= 50});
    bench::printNote(format(
        "9g: the card 1, 2 on the draw 1 to 20 (a small win) at Instant, through the real window "
        "on the display given, with SDL's dummy driver and the records in a folder of the run's "
        "own; the win is shown when the banner is first painted with it. Slowest of the %d: "
        "%.1f ms. To the game's end, the win's sound of 550 ms played and the game recorded: "
        "median %.0f ms.",
        kInstantGames, *std::max_element(toWin.begin(), toWin.end()), bench::median(toEnd)));
}

// The ball to ball pace (the median of the games) and the first sound of the run, for the
// figure `id` ("5b" gives "5b-pace" and "5b-first").
void printPaceRows(const char* id, const char* where, const Figures& figures, double paceGoal) {
    const double pace = bench::median(figures.ballPaces);
    bench::printRow({format("%s-pace", id),
                     format("ball to ball / the ball sound (median of %zu games), %s",
                            figures.ballPaces.size(), where),
                     format("%.1f ms", pace * figures.firstSoundLengthMs),
                     format("%.1f ms of sound", figures.firstSoundLengthMs), format("%.3fx", pace),
                     format("<= %.2fx", paceGoal), pace <= paceGoal});
    constexpr double kFirstGoalMs = 300;
    bench::printRow({format("%s-first", id),
                     format("the first sound of the run, device open included, %s", where),
                     format("%.0f ms", figures.firstSoundMs),
                     format("%.0f ms of sound", figures.firstSoundLengthMs),
                     format("%.2fx", figures.firstSoundMs / figures.firstSoundLengthMs),
                     format("<= %.0f ms", kFirstGoalMs), figures.firstSoundMs <= kFirstGoalMs});
}

std::string ratios(const Figures& figures) {
    std::string text;
    for (std::size_t i = 0; i < figures.gameRatios.size(); ++i) {
        text += format("%s%s %.3f", i == 0 ? "" : ", ", kCards[i].name, figures.gameRatios[i]);
    }
    return text;
}

void printSoundRows(const char* id, const char* where, const Figures& figures, double goal) {
    const double ratio = figures.wall / figures.sound;
    bench::printRow({id, format("game wall time / summed sound length, %s", where),
                     format("%.2f s wall", figures.wall),
                     format("%.2f s of sound (%d sounds)", figures.sound, figures.sounds),
                     format("%.3fx", ratio), format("<= %.2fx", goal), ratio <= goal});
    printPaceRows(id, where, figures, goal);
    bench::printNote(format(
        "5 (%s): per game, median of %d: %s; the first sound, device open included: "
        "%.0f ms for %.0f ms of sound",
        where, kRounds, ratios(figures).c_str(), figures.firstSoundMs, figures.firstSoundLengthMs));
}

// The games on a private PipeWire graph, as Debian 12's desktops play sound: through its
// PulseAudio server, which SDL picks there, and through SDL's own PipeWire driver.
void playOnPipeWire(const QString& dir, bench::MessageGuard& messages) {
    const QString graph = dir + QStringLiteral("/pipewire");
    QProcess start;
    start.start(QStringLiteral(VANTRY_PIPEWIRE_SCRIPT), {QStringLiteral("start"), graph});
    if (!start.waitForFinished(60000) || start.exitCode() != 0) {
        for (const char* id : {"5c", "5d"}) {
            bench::printRow(
                {id, "ball to ball, PipeWire", "no PipeWire", "-", "-", "<= 1.05x", std::nullopt});
        }
        return;
    }
    // NAME=VALUE lines that lead a client to the graph.
    for (const QByteArray& line : start.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
        }
    }
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    constexpr const char* kThroughPulse = "PipeWire, through pipewire-pulse";
    printPaceRows("5c", kThroughPulse, playGames(false, kThroughPulse, messages), 1.05);
    qputenv("SDL_AUDIODRIVER", "pipewire");
    constexpr const char* kNative = "PipeWire, SDL's PipeWire driver";
    printPaceRows("5d", kNative, playGames(false, kNative, messages), 1.05);
    QProcess::execute(QStringLiteral(VANTRY_PIPEWIRE_SCRIPT), {QStringLiteral("stop"), graph});
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessDisplayed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::useOwnSounds(dir);
    bench::MessageGuard messages;

    qputenv("SDL_AUDIODRIVER", "dummy");
    const Figures dummy = playGames(true, "SDL dummy", messages);
    const double share = bench::median(dummy.cpuShares);
    bench::printRow(
        {"3",
         format("processor time during a game (median of %zu, SDL dummy)", dummy.cpuShares.size()),
         format("%.3f s processor", dummy.cpu), format("%.2f s wall", dummy.wall),
         format("%.2f %%", 100 * share), "<= 3 %", share <= 0.03});
    bench::printRow({"4a", "processor time idle, banner running, 10 s after start-up",
                     format("%.3f s processor", dummy.idleAfterStart * kIdleMs / 1000),
                     format("%d s wall", kIdleMs / 1000),
                     format("%.3f %%", 100 * dummy.idleAfterStart), "<= 0.5 %",
                     dummy.idleAfterStart <= 0.005});
    bench::printRow({"4b", "the same, the 10 s right after a game (SDL dummy)",
                     format("%.3f s processor", dummy.idleAfterGames * kIdleMs / 1000),
                     format("%d s wall", kIdleMs / 1000),
                     format("%.3f %%", 100 * dummy.idleAfterGames), "<= 0.5 %",
                     dummy.idleAfterGames <= 0.005});
    printSoundRows("5a", "SDL dummy", dummy, 1.05);
    bench::printNote(
        "3-5: bench/gamebench.cpp builds the main window as the program does, on the display it is "
        "given, with SDL's own device behind a meter that adds up the length of every buffer "
        "written; three rounds of three games with the draw 1 to 20: no win, a small win "
        "(change.wav), a big win (chunk.wav). Processor time is the whole process's (all threads, "
        "SDL's audio thread "
        "included, getrusage); a game's wall time runs from the call of BtnPlay_Click to its "
        "return. 4a is measured 1 s after start-up, 4b right after the last game, while the "
        "idle sound device is still open (it closes after 1 s without sound).");
    bench::printNote(
        "5: SDL's dummy driver waits a whole number of milliseconds per buffer (11 ms for "
        "11.6 ms of sound), so it plays 5 % fast and a long sound can end before its length.");
    printInstantRow(dir, messages);

    QProcess start;
    start.start(QStringLiteral(VANTRY_PULSE_SCRIPT), {QStringLiteral("start"), dir.path()});
    if (!start.waitForFinished(30000) || start.exitCode() != 0) {
        bench::printRow({"5b", "game wall time / summed sound length, PulseAudio null sink",
                         "no PulseAudio", "-", "-", "<= 1.10x", std::nullopt});
        return messages.exitStatus();
    }
    qputenv("PULSE_SERVER", start.readAllStandardOutput().trimmed());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    const Figures pulse = playGames(true, "PulseAudio null sink", messages);
    printSoundRows("5b", "PulseAudio null sink", pulse, 1.10);
    bench::printRow(
        {"3b",
         format("processor time during a game (median of %zu, PulseAudio)", pulse.cpuShares.size()),
         format("%.3f s processor", pulse.cpu), format("%.2f s wall", pulse.wall),
         format("%.2f %%", 100 * bench::median(pulse.cpuShares)), "-", std::nullopt});
    bench::printRow({"4c", "idle, the 10 s right after a game (PulseAudio)",
                     format("%.3f s processor", pulse.idleAfterGames * kIdleMs / 1000),
                     format("%d s wall", kIdleMs / 1000),
                     format("%.3f %%", 100 * pulse.idleAfterGames), "<= 0.5 %",
                     pulse.idleAfterGames <= 0.005});
    QProcess::execute(QStringLiteral(VANTRY_PULSE_SCRIPT), {QStringLiteral("stop"), dir.path()});
    qunsetenv("PULSE_SERVER");

    playOnPipeWire(dir.path(), messages);
    return messages.exitStatus();
}
