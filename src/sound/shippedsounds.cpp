// shippedLengthOf: the last part of a sound's name against the shipped sounds' file names.
#include "sound/shippedsounds.h"

#include "sound/asciicase.h"

namespace sound {

std::chrono::milliseconds shippedLengthOf(std::string_view fileName) {
    // Both kinds of separator: the game names its sounds by Windows paths.
    const std::size_t separator = fileName.find_last_of("\\/");
    const std::string_view name =
        separator == std::string_view::npos ? fileName : fileName.substr(separator + 1);
    for (const ShippedSound& sound : kShippedSounds) {
        if (equalIgnoringAsciiCase(name, sound.fileName)) {
            return sound.length;
        }
    }
    return kBallSound.length;
}

}  // namespace sound
