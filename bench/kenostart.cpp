// kenostart: the game's start-up exactly as src/app/main.cpp does it, from the same core library
// (game::Program), with the first-paint probe on the main window; the program itself takes no
// switches. A message box is recorded instead of shown, and fails the start.
#include <QApplication>

#include "firstpaintprobe.h"
#include "game/shippedprogram.h"
#include "messageguard.h"

int main(int argc, char** argv) {
    const double origin = bench::FirstPaintProbe::originFromArguments(argc, argv);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    bench::MessageGuard messages;
    game::ShippedProgram shipped;
    bench::FirstPaintProbe probe(&shipped.program.window(), origin);
    shipped.program.show();
    const int status = app.exec();
    return status != 0 ? status : messages.exitStatus();
}
