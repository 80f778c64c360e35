// Rows and notes as tagged, tab-separated lines on standard output.
#include "tablerow.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace bench {

void printRow(const Row& row) {
    // Tests first whether a verdict exists, then what it is: an empty met prints "-", a false one
    // "MISSED".
    const char* verdict = !row.met ? "-" : *row.met ? "met" : "MISSED";
    // Fields are not escaped, so a tab or line break inside one would split the row.
    std::printf("row\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", row.id.c_str(), row.figure.c_str(),
                row.measured.c_str(), row.reference.c_str(), row.result.c_str(), row.goal.c_str(),
                verdict);
    std::fflush(stdout);
}

void printNote(const std::string& text) {
    std::printf("note\t%s\n", text.c_str());
    std::fflush(stdout);
}

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    // One more for the closing null: "%d" with 25 measures 2, needs 3 and returns 2 characters.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), pattern, again);
    va_end(again);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace bench
