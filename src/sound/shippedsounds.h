// The game's own three sounds as they ship: their file names and how long each plays.
#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace sound {

struct ShippedSound {
    std::string_view fileName;
    std::chrono::milliseconds length;
};

// The generator in assets/sounds makes each sound exactly this long, and a sound that cannot be
// played keeps the time of the shipped sound of its name, so that a game keeps its pace whatever
// file a player put in its place. Plain data, for the generator as for the game.
inline constexpr ShippedSound kBallSound{"Balldrop.wav", std::chrono::milliseconds(200)};
inline constexpr ShippedSound kSmallWinSound{"change.wav", std::chrono::milliseconds(550)};
inline constexpr ShippedSound kBigWinSound{"chunk.wav", std::chrono::milliseconds(1300)};
inline constexpr std::array<ShippedSound, 3> kShippedSounds{kBallSound, kSmallWinSound,
                                                            kBigWinSound};

// The length of the shipped sound whose file name (ignoring the case of ASCII letters) ends
// `fileName` ("c:\windows\chunk.wav" or a path of this system); the ball sound's for any other
// name, the sound played most.
std::chrono::milliseconds shippedLengthOf(std::string_view fileName);

}  // namespace sound
