// Vantry's entry point: the command line, the application and one run of the game, its window
// opened maximized.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <span>

#include "app/application.h"
#include "app/commandline.h"
#include "app/displayguard.h"
#include "app/output.h"
#include "game/shippedprogram.h"
#include "sound/mixeridentity.h"

// Settles the command line first, so that help, version and refusals end with status 0, 1 or 2
// before any Qt application object exists. A run of the game then sets the mixer's environment,
// builds QApplication under the guard, builds the game and returns the event loop's status.
int main(int argc, char** argv) {
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    const app::CommandLine options = app::parseCommandLine(arguments);
    switch (options.action) {
        case app::CommandLine::Action::ShowUsage:
            return app::writeOutput(stdout, app::usage()) ? 0 : 1;
        case app::CommandLine::Action::ShowVersion:
            return app::writeOutput(stdout, app::versionLine() + "\n") ? 0 : 1;
        case app::CommandLine::Action::Refuse:
            app::writeOutput(stderr, options.problem + "\n");
            return 2;
        case app::CommandLine::Action::Play:
            break;
    }

    // Before QApplication, which starts threads that may read the environment.
    sound::setMixerEnvironment();
    // An optional, so that reset() can end the guard right after QApplication is built, not at the
    // end of main.
    std::optional<app::DisplayGuard> guard(std::in_place, options);
    QApplication app(argc, argv);
    guard.reset();
    app::settleApplication();

    // Declared after app and so destroyed before it: the windows must not outlive QApplication.
    game::ShippedProgram shipped;
    if (options.noSound) {
        shipped.program.window().setSoundOn(false, false);
    }
    if (options.zoomPercent) {
        shipped.program.window().showAtZoom(*options.zoomPercent, false);
    }
    shipped.program.show();
    return app.exec();
}
