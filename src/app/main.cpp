// Vantry's entry point: the application and one run of the game, its window opened maximized.
#include <QApplication>

#include "game/program.h"
#include "game/rules/clockrandomsource.h"
#include "sound/mixeridentity.h"
#include "sound/sdlwaveout.h"

int main(int argc, char** argv) {
    // Before QApplication, which starts threads that may read the environment.
    sound::setMixerEnvironment();
    QApplication app(argc, argv);
    // The desktop entry's name, so that window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    rules::ClockRandomSource random;
    sound::SdlWaveOut device;
    game::Program program(random, device);
    program.show();
    return app.exec();
}
