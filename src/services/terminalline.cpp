// warnOnTerminal: a line on standard error.
#include "services/terminalline.h"

#include <cstdio>

namespace services {

void warnOnTerminal(const std::string& line) {
    std::fprintf(stderr, "vantry: %s\n", line.c_str());
}

}  // namespace services
