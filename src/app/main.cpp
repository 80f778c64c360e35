// Vantry's entry point: the application, the fonts and the main window, opened maximized.
#include <QApplication>

#include "controls/fonts.h"
#include "game/frmkeno.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantry"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));
    controls::installFontSubstitutes();

    game::FrmKeno window;
    window.showMaximized();
    return app.exec();
}
