// parseCommandLine: our options by name, Qt's by the list of what Qt reads, in one pass.
#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "app/version.h"
#include "services/quoted.h"
#include "services/viewzoom.h"
#include "services/xdgdirs.h"

namespace app {

using services::quoted;

namespace {

// Turns the argument list into a CommandLine and builds the texts printed for --help and
// --version. A Reader walks the arguments once, moving next_ past each argument and past each
// value an option takes; readOption sorts an option into our own or Qt's, the latter looked up in
// kQtOptions. No argument stops the walk early: a request for help or the version and the first
// problem are only noted on the way, and read() weighs them at the end. Takes tells how an option
// of Qt gets its value, which decides whether the argument after it is stepped over or read for
// itself.
enum class Takes { Nothing, NextArgument, NextArgumentOrEquals };

// The name stands without dashes, as readOption strips one or two before the lookup.
struct QtOption {
    std::string_view name;
    Takes value;
};

// The options QApplication reads (with its QGuiApplication and QCoreApplication parts) and those
// of the X11 platform plugin, as Qt 6.4 reads them: with one dash or two, a value always in the
// next argument, whatever that argument looks like. Only -style, -stylesheet and -qmljsdebugger
// are read as -name=value too; Qt leaves -name=value of any other option unread. The X11
// platform's options (-display to -dograb) are read only on X11; elsewhere Qt leaves them,
// harmlessly.
constexpr std::array<QtOption, 22> kQtOptions = {{
    {"platform", Takes::NextArgument},
    {"platformpluginpath", Takes::NextArgument},
    {"platformtheme", Takes::NextArgument},
    {"plugin", Takes::NextArgument},
    {"qwindowgeometry", Takes::NextArgument},
    {"qwindowicon", Takes::NextArgument},
    {"qwindowtitle", Takes::NextArgument},
    {"session", Takes::NextArgument},
    {"style", Takes::NextArgumentOrEquals},
    {"stylesheet", Takes::NextArgumentOrEquals},
    {"qmljsdebugger", Takes::NextArgumentOrEquals},
    {"reverse", Takes::Nothing},
    {"widgetcount", Takes::Nothing},
    {"testability", Takes::Nothing},
    {"display", Takes::NextArgument},
    {"name", Takes::NextArgument},
    {"visual", Takes::NextArgument},
    {"geometry", Takes::NextArgument},
    {"title", Takes::NextArgument},
    {"icon", Takes::NextArgument},
    {"nograb", Takes::Nothing},
    {"dograb", Takes::Nothing},
}};

// The pointer leads into the constant table, so it stays valid for the whole run; null means that
// Qt has no such option. The match is exact, case included.
const QtOption* qtOption(std::string_view name) {
    const auto found = std::ranges::find(kQtOptions, name, &QtOption::name);
    return found != kQtOptions.end() ? &*found : nullptr;
}

// The zoom of --zoom PERCENT: one of the steps, written as a whole number and nothing else.
std::optional<int> readZoom(std::string_view value) {
    int percent = 0;
    // from_chars skips no leading space and takes no plus sign, and it stops at the first
    // character that does not fit. From "100%" it reads 100 but leaves end on the percent sign, so
    // the test of end turns it down; an empty value or a number too large for int comes back as an
    // error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc() || end != value.data() + value.size() ||
        !services::isZoomStep(percent)) {
        return std::nullopt;
    }
    return percent;
}

// One pass over the arguments: what they ask for, and the first thing wrong with them.
class Reader {
public:
    // Keeps a view, not a copy: the argument array must outlive the Reader.
    explicit Reader(std::span<const char* const> arguments) : arguments_(arguments) {}

    // Meant for one call per Reader, as next_ and the notes are not set back. The order of the
    // tests after the loop is the order of precedence: a request for help or the version, then a
    // problem, then the options gathered. So "--bogus --help" shows the usage although a problem
    // was noted.
    CommandLine read() {
        bool optionsEnded = false;
        while (next_ < arguments_.size()) {
            // next_ moves on before the argument is handled, so that takeValue finds the argument
            // after it.
            const std::string_view argument = arguments_[next_++];
            // An empty argument and a lone "-" are too short to be options and are refused like
            // any plain word. After "--" everything lands here, even "--help".
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                refuse("unexpected argument " + quoted(argument));
            } else if (argument == "--") {
                optionsEnded = true;
            } else {
                readOption(argument);
            }
        }
        if (asked_) {
            // A fresh CommandLine, so that neither the options gathered so far nor a problem
            // travel with the request.
            CommandLine only;
            only.action = *asked_;
            return only;
        }
        if (!problem_.empty()) {
            CommandLine refusal;
            refusal.action = CommandLine::Action::Refuse;
            refusal.problem = "vantry: " + problem_ + " (vantry --help lists the options)";
            return refusal;
        }
        return line_;
    }

private:
    // Splits at the first "=" only. "--zoom=100" gives the option "--zoom" with "100" attached;
    // "--zoom=" gives an attached value that is empty, which is not the same as none: it is judged
    // as a value, and the next argument is left alone.
    void readOption(std::string_view argument) {
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        const std::optional<std::string_view> attached =
            equals == std::string_view::npos ? std::nullopt
                                             : std::optional(argument.substr(equals + 1));
        if (option == "--help" || option == "-h" || option == "--version" ||
            option == "--no-sound") {
            if (attached) {
                refuse("option " + quoted(argument) + ": " + std::string(option) +
                       " takes no value");
            } else if (option == "--no-sound") {
                line_.noSound = true;
            } else if (!asked_) {
                // Reached only while nothing was asked, so of --help and --version the first one
                // counts.
                asked_ = option == "--version" ? CommandLine::Action::ShowVersion
                                               : CommandLine::Action::ShowUsage;
            }
            return;
        }
        if (option == "--zoom") {
            // takeValue runs only when nothing is attached, as it uses up an argument. When it
            // finds none it has already refused, so there is nothing left to do here.
            if (const auto value = attached ? attached : takeValue(argument)) {
                // A later --zoom replaces the value of an earlier one, but a bad earlier value
                // still refuses the command line, because its problem stays noted.
                line_.zoomPercent = readZoom(*value);
                if (!line_.zoomPercent) {
                    refuse("zoom " + quoted(*value) + " is not one of " + services::zoomStepList());
                }
            }
            return;
        }
        // Our own options, except -h, need both dashes: "-zoom" comes down to here, is looked up
        // as "zoom" among Qt's and is refused as unknown.
        const std::string_view name = option.substr(option.starts_with("--") ? 2 : 1);
        const QtOption* qt = qtOption(name);
        if (qt == nullptr) {
            refuse("unknown option " + quoted(argument));
        } else if (attached && qt->value == Takes::Nothing) {
            refuse("option " + quoted(argument) + ": Qt's " + std::string(option) +
                   " takes no value");
        } else if (attached && qt->value == Takes::NextArgument) {
            refuse("option " + quoted(argument) + ": Qt reads the value of " + std::string(option) +
                   " from the next argument only");
        } else if (qt->value != Takes::Nothing && !attached) {
            // The value must be stepped over even when it looks like an option. In "-title --help"
            // the "--help" is the title, so no usage is shown; left in place, it would be read as
            // a request. An attached value, as in "-style=Fusion", needs nothing more, since it is
            // part of the argument just read.
            if (const auto value = takeValue(argument)) {
                keepQtValue(name, *value);
            }
        }
    }

    // The next argument as the value of `option`, or nothing (and a refusal) at the end.
    std::optional<std::string_view> takeValue(std::string_view option) {
        // Equality is enough, as next_ grows by one at a time and only after a check that an
        // argument is left.
        if (next_ == arguments_.size()) {
            refuse("option " + quoted(option) + " needs a value");
            return std::nullopt;
        }
        return std::string_view(arguments_[next_++]);
    }

    // Only the three values that DisplayGuard needs are kept; for the others, stepping over the
    // value was all there was to do. Each assignment overwrites, so the last one given stands.
    void keepQtValue(std::string_view name, std::string_view value) {
        if (name == "platform") {
            line_.platform = value;
        } else if (name == "platformpluginpath") {
            line_.platformPluginPath = value;
        } else if (name == "display") {
            line_.display = value;
        }
    }

    // Keeps the first problem met; the ones after it are not told.
    void refuse(const std::string& problem) {
        if (problem_.empty()) {
            problem_ = problem;
        }
    }

    std::span<const char* const> arguments_;
    // Index of the first argument not yet read; equal to the size when all are used up.
    std::size_t next_ = 0;
    CommandLine line_;
    // Kept apart from line_, so that it can win over a problem noted before or after it.
    std::optional<CommandLine::Action> asked_;
    // Empty stands for no problem, so a text given to refuse() must not be empty.
    std::string problem_;
};

}  // namespace

// The result holds its own copies of the texts, so it does not depend on the arguments afterwards.
CommandLine parseCommandLine(std::span<const char* const> arguments) {
    return Reader(arguments).read();
}

std::string usage() {
    // Each of the three folders may be missing; its path is then shown with the variable's name in
    // place of the folder, so the help can still be printed.
    const auto soundFolder = services::dataHome();
    const auto settingsFolder = services::configHome();
    const std::string sounds = soundFolder ? (*soundFolder / "vantry" / "sounds").native()
                                           : std::string("$XDG_DATA_HOME/vantry/sounds");
    const std::string settings = settingsFolder
                                     ? (*settingsFolder / "vantry" / "vantry.conf").native()
                                     : std::string("$XDG_CONFIG_HOME/vantry/vantry.conf");
    // Where records::RecordsStore::userFile() keeps the records; this room does not see that one.
    const auto stateFolder = services::stateHome();
    const std::string records = stateFolder ? (*stateFolder / "vantry" / "records.sqlite").native()
                                            : std::string("$XDG_STATE_HOME/vantry/records.sqlite");
    // Neighbouring literals merge before any + applies, so a + stands only around the parts known
    // at run time. Two bare literals with a + between them would not compile.
    return "Usage: vantry [--no-sound] [--zoom PERCENT]\n"
           "Keno for play money: mark 2 to 10 of the 80 numbers, set a bet and play.\n"
           "\n"
           "Options:\n"
           "  --no-sound        play this run in silence\n"
           "  --zoom PERCENT    this run's view size: " +
           services::zoomStepList() +
           "\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n"
           "Qt's own options work too, each with its value as the next argument\n"
           "(-platform xcb, -display :1, -style Fusion, ...).\n"
           "\n"
           "Every command is in the window's menu bar (Game, View, Settings, Help).\n"
           "Keys:\n"
           "  arrow keys       move on the board; Space or Enter picks a number\n"
           "  Tab              goes on to the buttons; Space or Enter presses one\n"
           "  F1               help\n"
           "  Ctrl+M           sound off or on (kept for the next run)\n"
           "  Ctrl+N, F2       a new game with $100.00\n"
           "  Ctrl+T           the statistics of your games\n"
           "  Ctrl+A           auto play: the card at its bet, game after game\n"
           "  Ctrl+B           the largest bet, $5.00\n"
           "  Ctrl+Q           exit\n"
           "  Ctrl+=, Ctrl++   zoom in (kept for the next run)\n"
           "  Ctrl+-           zoom out\n"
           "  Ctrl+0           back to 100 %\n"
           "  Alt+G, V, S, H   open the Game, View, Settings and Help menus\n"
           "  Escape           stops auto play (so does any key); closes the help,\n"
           "                   instructions, keys and about windows\n"
           "\n"
           "Your own sounds (Balldrop.wav, change.wav, chunk.wav) go into\n"
           "  " +
           sounds +
           "/\n"
           "Settings are kept in\n"
           "  " +
           settings +
           "\n"
           "and the records of your games in\n"
           "  " +
           records + "\n";
}

// Ends without a line break, unlike usage(); the caller adds it.
std::string versionLine() {
    return std::string("vantry ") + kVersion;
}

}  // namespace app
