// writeOutput: the program's own text written out, and a write that fails told.
#pragma once

#include <cstdio>
#include <string_view>

namespace app {

// Writes `text` to `stream` (stdout or stderr) and flushes it. When the write fails (a full disk,
// a closed output) the answer is false, and a failure on stdout is told on stderr in one line with
// its reason; one on stderr can be told nowhere.
bool writeOutput(std::FILE* stream, std::string_view text);

}  // namespace app
