// kenostart: the game's start-up exactly as src/app/main.cpp does it, from the same core library
// (game::Program), with the first-paint probe on the main window; the program itself takes no
// switches. A message box is recorded instead of shown, and fails the start.
//
// With "end" after the start moment it then plays the ball sound, which leaves the sound device
// open as a game does, prints "closing SECONDS" (the monotonic clock shared by all processes) and
// closes its window as the close box does: the program ends there, as it ships.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "firstpaintprobe.h"
#include "game/shippedprogram.h"
#include "messageguard.h"
#include "procstats.h"

int main(int argc, char** argv) {
    const double origin = bench::FirstPaintProbe::originFromArguments(argc, argv);
    const bool end = argc > 2 && std::string_view(argv[2]) == "end";
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    bench::MessageGuard messages;
    game::ShippedProgram shipped;
    bench::FirstPaintProbe probe(&shipped.program.window(), origin);
    shipped.program.show();
    const int status = app.exec();
    if (status != 0 || !end) {
        return status != 0 ? status : messages.exitStatus();
    }
    sound::WaveSound& sound = shipped.program.sound();
    if (sound.LoadWave("c:\\windows\\Balldrop.wav")) {
        sound.PlayWave();
    }
    if (!messages.check("the ball sound before the end")) {
        return 1;
    }
    std::printf("closing %.6f\n", bench::monotonicSeconds());
    std::fflush(stdout);
    shipped.program.window().close();
    std::fprintf(stderr, "kenostart: the program went on after its window was closed\n");
    return 1;
}
