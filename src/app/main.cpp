// Vantry's entry point: the command line, the application and one run of the game, its window
// opened maximized.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <span>

#include "app/commandline.h"
#include "app/displayguard.h"
#include "game/shippedprogram.h"
#include "sound/mixeridentity.h"

int main(int argc, char** argv) {
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    const app::CommandLine options = app::parseCommandLine(arguments);
    switch (options.action) {
        case app::CommandLine::Action::ShowUsage:
            std::fputs(app::usage().c_str(), stdout);
            return 0;
        case app::CommandLine::Action::ShowVersion:
            std::puts(app::versionLine().c_str());
            return 0;
        case app::CommandLine::Action::Refuse:
            std::fprintf(stderr, "%s\n", options.problem.c_str());
            return 2;
        case app::CommandLine::Action::Play:
            break;
    }

    // Before QApplication, which starts threads that may read the environment.
    sound::setMixerEnvironment();
    std::optional<app::DisplayGuard> guard(std::in_place, arguments);
    QApplication app(argc, argv);
    guard.reset();
    // The desktop entry's name, so that window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));

    game::ShippedProgram shipped;
    if (options.noSound) {
        shipped.program.soundEffects().setSoundOn(false);
    }
    if (options.zoomPercent) {
        shipped.program.window().showAtZoom(*options.zoomPercent, false);
    }
    shipped.program.show();
    return app.exec();
}
