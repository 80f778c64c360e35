// parseCommandLine: our options by name, Qt's by the list QApplication documents.
#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/version.h"
#include "services/xdgdirs.h"

namespace app {

namespace {

// QGuiApplication's and QApplication's options, and those of the X11 platform, as they take a
// value in the next argument or not. Each may be written with one dash or two, and an option
// with a value also as -option=value.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "display",
                                                                  "session",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "name"};
constexpr std::array<std::string_view, 7> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger"};

bool contains(auto list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

std::string refusal(const std::string& what) {
    return "vantry: " + what + " (vantry --help lists the options)";
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return {CommandLine::Action::ShowUsage, false, {}};
        }
        if (argument == "--version") {
            return {CommandLine::Action::ShowVersion, false, {}};
        }
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--no-sound") {
            line.noSound = true;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            line = {CommandLine::Action::Refuse, false,
                    refusal("unexpected argument '" + std::string(argument) + "'")};
            return line;
        }
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (contains(kQtFlags, name)) {
            continue;
        }
        if (contains(kQtOptionsWithValue, name)) {
            if (!valueAttached && ++i == arguments.size()) {
                return {CommandLine::Action::Refuse, false,
                        refusal("option '" + std::string(argument) + "' needs a value")};
            }
            continue;
        }
        return {CommandLine::Action::Refuse, false,
                refusal("unknown option '" + std::string(argument) + "'")};
    }
    return line;
}

std::string usage() {
    const auto soundFolder = services::dataHome();
    const auto settingsFolder = services::configHome();
    return std::string(
               "Usage: vantry [--no-sound]\n"
               "Keno for play money: mark 2 to 10 of the 80 numbers, set a bet and play.\n"
               "\n"
               "Options:\n"
               "  --no-sound   play this run in silence\n"
               "  --help       show this help and exit\n"
               "  --version    show the version and exit\n"
               "Qt's own options (-platform, -display, -style, ...) work too.\n"
               "\n"
               "Keys:\n"
               "  arrow keys     move on the board; Space or Enter picks a number\n"
               "  Tab            goes on to the buttons; Space or Enter presses one\n"
               "  F1             help\n"
               "  Ctrl+M         sound off or on (kept for the next run)\n"
               "  Ctrl+N, F2     a new game with $100.00\n"
               "  Ctrl+Q         exit\n"
               "  Escape         closes the help, instructions and about windows\n"
               "\n"
               "Your own sounds (Balldrop.wav, change.wav, chunk.wav) go into\n"
               "  ") +
           (soundFolder ? (*soundFolder / "vantry" / "sounds").native()
                        : std::string("$XDG_DATA_HOME/vantry/sounds")) +
           "/\n"
           "Settings are kept in\n"
           "  " +
           (settingsFolder ? (*settingsFolder / "vantry" / "vantry.conf").native()
                           : std::string("$XDG_CONFIG_HOME/vantry/vantry.conf")) +
           "\n";
}

std::string versionLine() {
    return std::string("vantry ") + kVersion;
}

}  // namespace app
