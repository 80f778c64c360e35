// The INI text line by line: each line is a section, a key or something kept as it is.
#include "services/inifile.h"

#include <algorithm>
#include <vector>

namespace services::ini {

namespace {

constexpr std::string_view kGeneral = "General";

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct Line {
    std::string_view text;  // without its '\n'
    bool ended = false;     // whether a '\n' followed it
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back({text, false});
            break;
        }
        lines.push_back({text.substr(0, end), true});
        text.remove_prefix(end + 1);
    }
    return lines;
}

// What a line says: a [section], a key=value, or nothing to us (blank, comment, anything else).
struct Meaning {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string_view name;  // the section's or the key's
    std::string_view value;
};

Meaning meaningOf(std::string_view line) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') {
        return {};
    }
    if (text.front() == '[') {
        const std::size_t close = text.rfind(']');
        const std::string_view name =
            close == std::string_view::npos ? text.substr(1) : text.substr(1, close - 1);
        return {Meaning::Kind::Section, name, {}};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {};
    }
    return {Meaning::Kind::Key, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

}  // namespace

bool isText(std::string_view bytes) {
    return bytes.find('\0') == std::string_view::npos;
}

std::optional<std::string> generalValue(std::string_view text, std::string_view key) {
    std::optional<std::string> value;
    bool general = true;  // the lines before any section are the general section's
    for (const Line& line : linesOf(text)) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            general = meaning.name == kGeneral;
        } else if (general && meaning.kind == Meaning::Kind::Key && meaning.name == key) {
            value = std::string(meaning.value);
        }
    }
    return value;
}

std::string withGeneralValue(std::string_view text, std::string_view key, std::string_view value) {
    constexpr std::size_t kNone = std::string_view::npos;
    const std::vector<Line> lines = linesOf(text);
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::vector<bool> isKey(lines.size(), false);
    bool found = false;
    std::size_t lastGeneralKey = kNone;
    std::size_t firstGeneralSection = kNone;
    std::size_t firstSection = kNone;
    bool general = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Meaning meaning = meaningOf(lines[i].text);
        if (meaning.kind == Meaning::Kind::Section) {
            general = meaning.name == kGeneral;
            firstSection = std::min(firstSection, i);
            if (general) {
                firstGeneralSection = std::min(firstGeneralSection, i);
            }
        } else if (general && meaning.kind == Meaning::Kind::Key) {
            lastGeneralKey = i;
            isKey[i] = meaning.name == key;
            found = found || isKey[i];
        }
    }

    // Where a new line goes when the key is not there yet: after the general section's last key,
    // else under its [General] line, else in a [General] section of its own before the first
    // section (QSettings writes the general section first) or at the end.
    std::size_t addAfter = kNone;
    std::size_t sectionBefore = kNone;
    bool sectionAtEnd = false;
    if (!found) {
        addAfter = lastGeneralKey != kNone ? lastGeneralKey : firstGeneralSection;
        if (addAfter == kNone) {
            sectionBefore = firstSection;
            sectionAtEnd = firstSection == kNone;
        }
    }
    const std::string section = "[General]\n" + entry + "\n";

    std::string merged;
    merged.reserve(text.size() + section.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == sectionBefore) {
            merged += section + "\n";
        }
        merged += isKey[i] ? std::string_view(entry) : lines[i].text;
        if (lines[i].ended || i == addAfter) {
            merged += '\n';
        }
        if (i == addAfter) {
            merged += entry + "\n";
        }
    }
    if (sectionAtEnd) {
        if (!merged.empty() && merged.back() != '\n') {
            merged += '\n';
        }
        merged += section;
    }
    return merged;
}

}  // namespace services::ini
