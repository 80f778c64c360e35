// Vantry's entry point: the application and one run of the game, its window opened maximized.
#include <QApplication>

#include "game/shippedprogram.h"
#include "sound/mixeridentity.h"

int main(int argc, char** argv) {
    // Before QApplication, which starts threads that may read the environment.
    sound::setMixerEnvironment();
    QApplication app(argc, argv);
    // The desktop entry's name, so that window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    game::ShippedProgram shipped;
    shipped.program.show();
    return app.exec();
}
