// The command line of vantry: its own options, Qt's options passed through, and the texts of
// --help and --version.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace app {

struct CommandLine {
    enum class Action { Play, ShowUsage, ShowVersion, Refuse };
    Action action = Action::Play;
    // --no-sound: this run plays in silence; the kept setting is not changed.
    bool noSound = false;
    // --zoom PERCENT: this run's zoom, one of the zoom steps; the kept setting is not changed.
    std::optional<int> zoomPercent;
    // The values of Qt's -platform, -platformpluginpath and -display, the last of each, as Qt
    // takes them.
    std::optional<std::string> platform;
    std::optional<std::string> platformPluginPath;
    std::optional<std::string> display;
    // For Refuse: the one line that says what is wrong.
    std::string problem;
};

// Reads the arguments after the program's name. Qt's own options (-platform, -display, -style
// and the others QApplication reads, with one dash or two) are let through for QApplication,
// each with its value in the next argument as Qt reads it; only -style, -stylesheet and
// -qmljsdebugger, which Qt also reads as -name=value, may be written that way. "--" ends the
// options. --help and --version, wherever they stand among the options, win over everything
// else; anything unknown is refused.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// What --help prints: the options, the keys, and where sounds and settings are kept.
std::string usage();
// What --version prints: "vantry 1.0.0".
std::string versionLine();

}  // namespace app
