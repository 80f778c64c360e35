// Vantry's entry point: the application, the sound output and the main window.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return app.exec();
}
