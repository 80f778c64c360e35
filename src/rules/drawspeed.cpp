// DrawSpeed: the speeds' names in the settings file and in the menu.
#include "rules/drawspeed.h"

namespace rules {

namespace {

struct SpeedNames {
    DrawSpeed speed;
    std::string_view value;
    std::string_view label;
};

// The size follows kDrawSpeeds: a row too many does not compile, but a missing one does and leaves
// an entry with empty texts.
constexpr std::array<SpeedNames, kDrawSpeeds.size()> kNames = {{
    {DrawSpeed::Normal, "normal", "Normal"},
    {DrawSpeed::Fast, "fast", "Fast"},
    {DrawSpeed::Instant, "instant", "Instant"},
}};

const SpeedNames& namesOf(DrawSpeed speed) {
    for (const SpeedNames& names : kNames) {
        if (names.speed == speed) {
            return names;
        }
    }
    // For a value without a row; the first row has to stay Normal for that to be the fallback.
    return kNames.front();
}

}  // namespace

std::string_view settingValue(DrawSpeed speed) {
    return namesOf(speed).value;
}

std::optional<DrawSpeed> drawSpeedOf(std::string_view value) {
    for (const SpeedNames& names : kNames) {
        // The comparison is exact, case included: "fast" is found, "Fast" is not.
        if (names.value == value) {
            return names.speed;
        }
    }
    return std::nullopt;
}

std::string_view drawSpeedValueList() {
    // Typed out, not built from kNames, so a changed value has to be changed here too.
    return "normal, fast or instant";
}

std::string_view drawSpeedLabel(DrawSpeed speed) {
    return namesOf(speed).label;
}

}  // namespace rules
