// The rows and notes every benchmark prints, which scripts/bench.sh gathers into one table.
#pragma once

#include <optional>
#include <string>

namespace bench {

// One figure beside its reference. `met` is empty for a figure without a goal.
struct Row {
    std::string id;         // "1", "5b", ...
    std::string figure;     // what was measured, and how
    std::string measured;   // Vantry's figure
    std::string reference;  // the reference's figure, or "-"
    std::string result;     // the ratio or share that the goal is about
    std::string goal;       // "<= 1.3", or "-"
    std::optional<bool> met;
};

// Prints a row as one tab-separated line starting with "row".
void printRow(const Row& row);

// Prints a line starting with "note" that explains a method or a finding below the table.
void printNote(const std::string& text);

// printf into a string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

}  // namespace bench
