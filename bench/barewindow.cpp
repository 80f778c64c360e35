// barewindow: the reference for start-up figures, a bare Qt window shown maximized, watched by
// the same first-paint probe as the game's launcher. With "text" as second argument it holds one
// label, so that the cost of Qt's text machinery (the font database, a face) is shown apart.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "firstpaintprobe.h"

int main(int argc, char** argv) {
    const double origin = bench::FirstPaintProbe::originFromArguments(argc, argv);
    const bool withText = argc > 2 && QByteArray(argv[2]) == "text";
    QApplication app(argc, argv);
    QWidget window;
    if (withText) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Play From 2 to 10 Numbers !")));
    }
    bench::FirstPaintProbe probe(&window, origin);
    window.showMaximized();
    return app.exec();
}
