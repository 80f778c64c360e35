// barewindow: the reference for start-up figures, a bare Qt window shown maximized, watched by
// the same first-paint probe as the game's launcher.
#include <QApplication>
#include <QWidget>

#include "firstpaintprobe.h"

int main(int argc, char** argv) {
    const double origin = bench::FirstPaintProbe::originFromArguments(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    bench::FirstPaintProbe probe(&window, origin);
    window.showMaximized();
    return app.exec();
}
