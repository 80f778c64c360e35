// parseCommandLine: our options by name, Qt's by the list QApplication documents.
#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "app/version.h"
#include "controls/zoomsteps.h"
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
// The size is part of the type, so it must match the list: one name too few would leave an empty
// entry, and the empty name that a bare "--" yields would then be let through as a flag.
constexpr std::array<std::string_view, 7> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger"};

// An exact, case-sensitive match over the whole name: "platform" is found, "plat" and "Platform"
// are not.
bool contains(auto list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

// Starts from a fresh CommandLine, so a zoom or --no-sound read earlier is dropped along with the
// rest. The text has no newline at its end; main adds it when it prints the line to stderr and
// exits with status 2.
CommandLine refusal(const std::string& what) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = "vantry: " + what + " (vantry --help lists the options)";
    return line;
}

CommandLine only(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

// The zoom of --zoom PERCENT, or a refusal.
CommandLine readZoom(CommandLine line, std::string_view value) {
    int percent = 0;
    // Parsing is strict: "150%" gives 150 but stops at the percent sign, so end falls short of the
    // value's end and it is refused. Empty text, a leading plus or space, and a number too large
    // for int come back as an error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc() || end != value.data() + value.size() ||
        !controls::isZoomStep(percent)) {
        return refusal("zoom '" + std::string(value) +
                       "' is not one of 100, 125, 150, 175, 200, 250 or 300");
    }
    // The line came in as a copy and goes back with only the zoom changed, so an earlier
    // --no-sound survives, and of two --zoom options the last one counts.
    line.zoomPercent = percent;
    return line;
}

}  // namespace

// Makes two passes: the first looks only for help and version, the second reads the options from
// left to right and stops at the first problem. With no arguments at all the defaults come back,
// which mean Play.
CommandLine parseCommandLine(std::span<const char* const> arguments) {
    // This pass comes first so that "--zoom 90 --help" shows the help instead of refusing the
    // zoom. It looks at each argument by itself, so --help counts even where another option's
    // value would stand.
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return only(CommandLine::Action::ShowUsage);
        }
        if (argument == "--version") {
            return only(CommandLine::Action::ShowVersion);
        }
    }
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--no-sound") {
            line.noSound = true;
            continue;
        }
        if (argument.starts_with("--zoom=")) {
            // The prefix "--zoom=" is 7 characters long, so "--zoom=150" hands on "150".
            line = readZoom(line, argument.substr(7));
        } else if (argument == "--zoom") {
            // The increment consumes the value, so the loop goes on with the argument after it. As
            // the last argument, --zoom has nothing to read and the index stays where it is.
            line = i + 1 < arguments.size() ? readZoom(line, arguments[++i])
                                            : refusal("option '--zoom' needs a value");
        } else if (argument.size() < 2 || argument[0] != '-') {
            // Catches plain words, the empty argument and a lone "-". The length is tested first,
            // so the first character of an empty argument is not read.
            return refusal("unexpected argument '" + std::string(argument) + "'");
        } else {
            std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
            const std::size_t equals = name.find('=');
            // Without an equals sign the position is npos and substr keeps the whole name;
            // "-style=fusion" is cut to "style".
            name = name.substr(0, equals);
            if (contains(kQtOptionsWithValue, name)) {
                // The index moves on only when the value is not attached. For "-platform xcb" it
                // steps onto "xcb", which the loop then skips unread, even if it starts with a
                // dash; with nothing after the option it reaches the size and the line is refused.
                if (equals == std::string_view::npos && ++i == arguments.size()) {
                    return refusal("option '" + std::string(argument) + "' needs a value");
                }
            } else if (!contains(kQtFlags, name)) {
                return refusal("unknown option '" + std::string(argument) + "'");
            }
        }
        // A refusal from readZoom arrives as an ordinary value in line, so it has to be caught
        // here, before a later argument can replace its message.
        if (line.action == CommandLine::Action::Refuse) {
            return line;
        }
    }
    return line;
}

std::string usage() {
    const auto soundFolder = services::dataHome();
    const auto settingsFolder = services::configHome();
    // Without a data folder the text names the variable instead of a path, so the help can still
    // be printed.
    const std::string sounds = soundFolder ? (*soundFolder / "vantry" / "sounds").native()
                                           : std::string("$XDG_DATA_HOME/vantry/sounds");
    const std::string settings = settingsFolder
                                     ? (*settingsFolder / "vantry" / "vantry.conf").native()
                                     : std::string("$XDG_CONFIG_HOME/vantry/vantry.conf");
    return "Usage: vantry [--no-sound] [--zoom PERCENT]\n"
           "Keno for play money: mark 2 to 10 of the 80 numbers, set a bet and play.\n"
           "\n"
           "Options:\n"
           "  --no-sound        play this run in silence\n"
           "  --zoom PERCENT    this run's view size: 100, 125, 150, 175, 200, 250 or 300\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n"
           "Qt's own options (-platform, -display, -style, ...) work too.\n"
           "\n"
           "Keys:\n"
           "  arrow keys       move on the board; Space or Enter picks a number\n"
           "  Tab              goes on to the buttons; Space or Enter presses one\n"
           "  F1               help\n"
           "  Ctrl+M           sound off or on (kept for the next run)\n"
           "  Ctrl+N, F2       a new game with $100.00\n"
           "  Ctrl+Q           exit\n"
           "  Ctrl+=, Ctrl++   zoom in (kept for the next run)\n"
           "  Ctrl+-           zoom out\n"
           "  Ctrl+0           back to 100 %\n"
           "  Escape           closes the help, instructions and about windows\n"
           "\n"
           "Your own sounds (Balldrop.wav, change.wav, chunk.wav) go into\n"
           "  " +
           sounds +
           "/\n"
           "Settings are kept in\n"
           "  " +
           settings + "\n";
}

// Ends without a newline, since main prints it with puts, which adds one; usage() brings its own
// and goes through fputs.
std::string versionLine() {
    return std::string("vantry ") + kVersion;
}

}  // namespace app
