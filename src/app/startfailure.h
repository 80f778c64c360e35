// StartFailure: the one line, and the exit status, of a run whose window system Qt could not
// start.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

// What decides which platforms Qt tried, and on which displays.
struct PlatformFacts {
    // The platforms asked for, as Qt takes them: -platform (the last one), or else a non-empty
    // $QT_QPA_PLATFORM; nothing when Qt chooses by the session.
    std::optional<std::string> asked;
    bool askedOnCommandLine = false;
    // -display, or else a non-empty $DISPLAY.
    std::optional<std::string> x11Display;
    // A non-empty $WAYLAND_DISPLAY.
    std::optional<std::string> waylandDisplay;
    // $XDG_SESSION_TYPE is "wayland": Qt then tries Wayland first without $WAYLAND_DISPLAY too.
    bool waylandSession = false;
};

struct StartFailure {
    std::string line;
    int exitStatus;
};

// The platform names of a request as Qt reads it: entries parted by ';', empty ones dropped, each
// entry's name before its first ':' (the plugin's own arguments follow it).
std::vector<std::string> platformNames(std::string_view asked);

// Why Qt could start none of the platforms it tried, with `installed` the platform plugins that
// Qt can load here. When none of the platforms asked for is installed, the line names them and
// the installed ones, and the status is 2 for a -platform (a wrong command line) and 1 for
// $QT_QPA_PLATFORM; otherwise it names the displays Qt could not reach, and the status is 1.
StartFailure explainStartFailure(const PlatformFacts& facts,
                                 std::span<const std::string> installed);

}  // namespace app
