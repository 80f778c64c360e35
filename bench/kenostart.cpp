// kenostart: the game's start-up exactly as src/app/main.cpp does it, built from the same core
// library, with the first-paint probe on the main window; the program itself takes no switches.
#include <QApplication>

#include "controls/endprogram.h"
#include "controls/fonts.h"
#include "firstpaintprobe.h"
#include "game/frmkeno.h"
#include "game/qtsoundui.h"
#include "game/rules/clockrandomsource.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"

int main(int argc, char** argv) {
    const double origin = bench::FirstPaintProbe::originFromArguments(argc, argv);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));
    controls::installFontSubstitutes();

    rules::ClockRandomSource random;
    sound::SdlWaveOut device;
    game::QtSoundUi soundUi;
    sound::WaveSound sound(device, soundUi);
    controls::atEndProgram([&device] { device.shutdownNow(); });

    game::FrmKeno window(random, sound);
    bench::FirstPaintProbe probe(&window, origin);
    window.showMaximized();
    return app.exec();
}
