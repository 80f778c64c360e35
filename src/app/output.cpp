// writeOutput: fwrite and fflush, with errno turned into a line.
#include "app/output.h"

#include <cerrno>
#include <cstring>

namespace app {

bool writeOutput(std::FILE* stream, std::string_view text) {
    errno = 0;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
    if (!written && stream != stderr) {
        const int error = errno;
        std::fprintf(stderr, "vantry: cannot write to standard output: %s\n",
                     error != 0 ? std::strerror(error) : "unknown error");
    }
    return written;
}

}  // namespace app
