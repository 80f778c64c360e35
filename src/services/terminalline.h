// warnOnTerminal: the one line a service writes when it cannot do its part.
#pragma once

#include <string>

namespace services {

// Writes "vantry: <line>" to standard error: the one place a player starting the game from a
// terminal sees it.
void warnOnTerminal(const std::string& line);

}  // namespace services
