// A small program for the subprocess tests: it opens the exit window in the way its mode names,
// presses "See Ya !" once the event loop runs, and reports through its exit code.
// Exit codes: whatever "See Ya !" ends the program with; 2 for an unknown mode; 3 when the
// program was still running after the press; 4 when a game that should be running was not.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "controls/fonts.h"
#include "controls/shape.h"
#include "game/shippedprogram.h"
#include "windows/frm_exit.h"
#include "windows/secondarywindows.h"

namespace {
constexpr int kUnknownMode = 2;
constexpr int kStillRunning = 3;
constexpr int kNoGameRunning = 4;
// How long a game may take to drop its first ball before the helper gives up on it.
constexpr qint64 kGameStartLimitMs = 20'000;

// Presses "See Ya !" from inside the event loop, as the player would.
void pressSeeYaWhenRunning(windows::Frm_Exit* exitWindow) {
    QTimer::singleShot(0, exitWindow, [exitWindow] {
        if (!QTest::qWaitForWindowExposed(exitWindow)) {
            std::fputs("the exit window was never exposed\n", stderr);
        }
        std::fputs("pressing See Ya !\n", stdout);
        QTest::mouseClick(exitWindow->BtnBye, Qt::LeftButton);
        QCoreApplication::exit(kStillRunning);
    });
}

// Mode "exit-window": the exit window over a plain main window.
int exitWindowOverPlainMain() {
    QWidget mainWindow;
    windows::SecondaryWindows secondary(&mainWindow);
    mainWindow.show();
    windows::showWindow(secondary.exitConfirm());
    pressSeeYaWhenRunning(secondary.exitConfirm());
    return QApplication::exec();
}

// Runs the whole program as main() does, with a quick-picked card; a game starts as soon as the
// event loop runs, and `interrupt` acts as soon as its first ball shows, while the balls drop and
// their sounds play (the game waits for them with events handled, where the check below runs).
int duringAGame(const std::function<void(game::FrmKeno&)>& interrupt) {
    game::ShippedProgram shipped;
    game::FrmKeno& window = shipped.program.window();
    window.show();
    window.BtnQuik_Click();
    QTimer::singleShot(0, &window, [&window] { window.BtnPlay_Click(); });
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, &window, [&] {
        if (window.gameRunning() && window.ui().Shpcir[1]->isVisible()) {
            interrupt(window);
            QCoreApplication::exit(kStillRunning);
        } else if (waited.elapsed() > kGameStartLimitMs) {
            std::fputs("no game was running\n", stderr);
            std::_Exit(kNoGameRunning);
        }
    });
    look.start();
    return QApplication::exec();
}

// Mode "see-ya-during-game": the exit window, opened before the game, pressed during it.
int seeYaDuringAGame() {
    return duringAGame([](game::FrmKeno& window) {
        window.BtnExit_Click();
        windows::Frm_Exit* exitWindow = window.secondaryWindows().exitConfirm();
        std::fputs("pressing See Ya !\n", stdout);
        std::fflush(stdout);
        QTest::mouseClick(exitWindow->BtnBye, Qt::LeftButton);
    });
}

// Mode "see-ya-after-an-earlier-game": as "see-ya-during-game", in a process that built the game
// once before and let it go, as the tests do: the game that is gone leaves nothing to silence.
// The earlier game lives on the heap, where the sanitizers see any use of it once it is gone.
int seeYaAfterAnEarlierGame() {
    auto earlier = std::make_unique<game::ShippedProgram>();
    earlier.reset();
    return seeYaDuringAGame();
}

// Mode "close-box-during-game": the main window's close box, during a game.
int closeBoxDuringAGame() {
    return duringAGame([](game::FrmKeno& window) {
        std::fputs("closing the main window\n", stdout);
        std::fflush(stdout);
        window.close();
    });
}

struct Mode {
    const char* name;
    int (*run)();
};
constexpr Mode kModes[] = {
    {"exit-window", exitWindowOverPlainMain},
    {"see-ya-during-game", seeYaDuringAGame},
    {"see-ya-after-an-earlier-game", seeYaAfterAnEarlierGame},
    {"close-box-during-game", closeBoxDuringAGame},
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    controls::installFontSubstitutes();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    for (const Mode& m : kModes) {
        if (mode == m.name) {
            return m.run();
        }
    }
    std::fprintf(stderr, "usage: %s MODE, where MODE is one of:", argv[0]);
    for (const Mode& m : kModes) {
        std::fprintf(stderr, " %s", m.name);
    }
    std::fputs("\n", stderr);
    return kUnknownMode;
}
