// explainStartFailure: Qt's choice of platforms retraced, then the line that fits.
#include "app/startfailure.h"

#include <algorithm>
#include <iterator>

#include "services/quoted.h"

namespace app {

using services::quoted;

namespace {

// Turns the facts about the displays and the list of installed plugins into one error line and an
// exit status. When none of the platforms asked for is installed, explainStartFailure has
// unknownPlatforms name them beside those that are; otherwise unreachable tells what the platforms
// tried could not connect to or start. With no platform asked for, sessionPlatforms supplies the
// names and the installed plugins are not looked at. Names are compared in lower case, but those
// asked for are shown as they were written.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        // Only A to Z change, whatever the locale; other bytes, such as those of UTF-8 letters,
        // stay as they are.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// The separator goes in only once the text has something in it, so a single part comes back alone
// and no parts give an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

// Qt looks plugins up by their names in lower case.
bool isInstalled(std::string_view name, std::span<const std::string> installed) {
    return std::ranges::any_of(installed, [wanted = lowerCase(name)](const std::string& plugin) {
        return lowerCase(plugin) == wanted;
    });
}

// The platforms Qt tries when none is asked for: Wayland first when the session is a Wayland
// one, then X11, its default.
std::vector<std::string> sessionPlatforms(const PlatformFacts& facts) {
    // Either sign of Wayland is enough, the display's name or the session's type.
    if (facts.waylandDisplay || facts.waylandSession) {
        return {"wayland", "xcb"};
    }
    return {"xcb"};
}

// Needs facts.asked to hold a value. The names are taken by value, as the list may be added to.
StartFailure unknownPlatforms(const PlatformFacts& facts, std::vector<std::string> names,
                              std::span<const std::string> installed) {
    // A value of separators only, such as ";;", yields no names; the whole value is then shown, so
    // that the line still names something.
    if (names.empty()) {
        names.push_back(*facts.asked);
    }
    std::vector<std::string> shownNames;
    for (const std::string& name : names) {
        shownNames.push_back(quoted(name));
    }
    std::vector<std::string> here(installed.begin(), installed.end());
    std::ranges::sort(here);
    // unique drops only equal neighbours, hence the sort before it.
    here.erase(std::unique(here.begin(), here.end()), here.end());
    const std::string line = "vantry: unknown platform plugin" +
                             std::string(names.size() > 1 ? "s " : " ") + joined(shownNames, ", ") +
                             " (from " +
                             (facts.askedOnCommandLine ? "-platform" : "QT_QPA_PLATFORM") + "); " +
                             (here.empty() ? "no platform plugins are installed"
                                           : "the platform plugins here are " + joined(here, ", "));
    // A wrong -platform ends with 2, the status main gives for a refused command line; a wrong
    // variable ends with 1.
    return {line, facts.askedOnCommandLine ? 2 : 1};
}

// Sorts the platforms tried into displays, other plugins and a missing X display, then joins one
// clause for each group that is not empty. A Wayland session without DISPLAY gives two clauses:
// the Wayland display that could not be reached, then the missing X display.
StartFailure unreachable(const PlatformFacts& facts, const std::vector<std::string>& tried) {
    std::vector<std::string> displays;
    std::vector<std::string> plugins;
    bool noX11Display = false;
    std::vector<std::string> seen;
    for (const std::string& name : tried) {
        const std::string plugin = lowerCase(name);
        // A platform named twice, as in "xcb;XCB", is told once.
        if (std::ranges::find(seen, plugin) != seen.end()) {
            continue;
        }
        seen.push_back(plugin);
        if (plugin == "xcb") {
            if (facts.x11Display) {
                displays.push_back("the display " + quoted(*facts.x11Display));
            } else {
                noX11Display = true;
            }
        } else if (plugin.starts_with("wayland")) {
            // Without $WAYLAND_DISPLAY the Wayland client library takes wayland-0.
            displays.push_back("the Wayland display " +
                               quoted(facts.waylandDisplay.value_or("wayland-0")));
        } else {
            plugins.push_back("the platform plugin " + quoted(name));
        }
    }
    std::vector<std::string> problems;
    if (!displays.empty()) {
        problems.push_back("cannot connect to " + joined(displays, " nor "));
    }
    if (!plugins.empty()) {
        problems.push_back("cannot start " + joined(plugins, " nor "));
    }
    if (noX11Display) {
        // Both variables are named only when no platform was asked for and no other problem
        // stands. The platforms tried were then xcb alone, which means that WAYLAND_DISPLAY was
        // not set either.
        problems.push_back(facts.asked || !problems.empty()
                               ? "no X display to connect to (DISPLAY is not set)"
                               : "no display to connect to (DISPLAY and WAYLAND_DISPLAY are not "
                                 "set)");
    }
    return {"vantry: " + joined(problems, "; ") +
                "; Vantry needs a desktop session (X11 or Wayland) to show its window",
            1};
}

}  // namespace

// Splits at semicolons, skips empty entries and cuts each entry at its first colon, where the
// plugin's parameters begin: "wayland;;xcb:x=1" gives "wayland" and "xcb".
std::vector<std::string> platformNames(std::string_view asked) {
    std::vector<std::string> names;
    while (!asked.empty()) {
        const std::size_t end = std::min(asked.find(';'), asked.size());
        const std::string_view entry = asked.substr(0, end);
        if (!entry.empty()) {
            names.emplace_back(entry.substr(0, entry.find(':')));
        }
        // After the last entry end equals the size, and end + 1 would reach past the text, which
        // remove_prefix does not allow.
        asked.remove_prefix(std::min(end + 1, asked.size()));
    }
    return names;
}

StartFailure explainStartFailure(const PlatformFacts& facts,
                                 std::span<const std::string> installed) {
    if (!facts.asked) {
        return unreachable(facts, sessionPlatforms(facts));
    }
    std::vector<std::string> names = platformNames(*facts.asked);
    std::vector<std::string> tried;
    std::ranges::copy_if(names, std::back_inserter(tried),
                         [&](const std::string& name) { return isInstalled(name, installed); });
    // One installed platform is enough to blame the displays; names that are not installed then go
    // untold.
    if (tried.empty()) {
        return unknownPlatforms(facts, std::move(names), installed);
    }
    return unreachable(facts, tried);
}

}  // namespace app
