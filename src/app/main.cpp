// Vantry's entry point: the application, the sound output and the main window, opened maximized.
#include <QApplication>

#include "controls/endprogram.h"
#include "controls/fonts.h"
#include "game/frmkeno.h"
#include "game/qtsoundui.h"
#include "game/rules/clockrandomsource.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The desktop entry's name, so that window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));
    controls::installFontSubstitutes();

    rules::ClockRandomSource random;
    sound::SdlWaveOut device;
    game::QtSoundUi soundUi;
    sound::WaveSound sound(device, soundUi);
    controls::atEndProgram([&device] { device.shutdownNow(); });

    game::FrmKeno window(random, sound);
    window.showMaximized();
    return app.exec();
}
