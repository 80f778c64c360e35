// A small program for the subprocess tests: it opens the exit window in the way its mode names,
// presses "See Ya !" once the event loop runs, and reports through its exit code.
// Exit codes: whatever "See Ya !" ends the program with; 2 for an unknown mode; 3 when the
// program was still running after the press.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "controls/fonts.h"
#include "windows/frm_exit.h"
#include "windows/secondarywindows.h"

namespace {
constexpr int kUnknownMode = 2;
constexpr int kStillRunning = 3;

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

struct Mode {
    const char* name;
    int (*run)();
};
constexpr Mode kModes[] = {
    {"exit-window", exitWindowOverPlainMain},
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
