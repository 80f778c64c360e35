// Vantry's entry point: the application and one run of the game, its window opened maximized.
#include <QApplication>

#include "game/program.h"
#include "sound/mixeridentity.h"

int main(int argc, char** argv) {
    // Before QApplication, which starts threads that may read the environment.
    sound::setMixerEnvironment();
    QApplication app(argc, argv);
    // The desktop entry's name, so that window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    game::Program program;
    program.show();
    return app.exec();
}
