// kenostart: the game's start-up exactly as src/app/main.cpp does it, from the same core library
// (game::Program), with the first-paint probe on the main window; the program itself takes no
// switches.
#include <QApplication>

#include "firstpaintprobe.h"
#include "game/program.h"
#include "game/rules/clockrandomsource.h"
#include "sound/sdlwaveout.h"

int main(int argc, char** argv) {
    const double origin = bench::FirstPaintProbe::originFromArguments(argc, argv);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    rules::ClockRandomSource random;
    sound::SdlWaveOut device;
    game::Program program(random, device);
    bench::FirstPaintProbe probe(&program.window(), origin);
    program.show();
    return app.exec();
}
