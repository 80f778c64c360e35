// DrawSpeed: how fast the twenty balls of a draw come, and what each speed does to a ball.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "rules/limits.h"

namespace rules {

// Normal is the game as it has always played and the default; Fast and Instant are for repeat
// play. Every speed marks the same cells, counts the same hits, pays the same win and records
// the same game: only the time the draw takes differs.
enum class DrawSpeed { Normal, Fast, Instant };

inline constexpr std::array<DrawSpeed, 3> kDrawSpeeds = {DrawSpeed::Normal, DrawSpeed::Fast,
                                                         DrawSpeed::Instant};

// What a speed does to the balls of a draw. The win's sound is played at every speed, after the
// last ball: it is the one sound of a game that tells the player something (a win, and how big),
// and it comes once a game, so it never slows repeat play much.
struct BallPace {
    // The balls are shown one after the other, each followed by its wait; otherwise all twenty
    // are shown at once (their cells marked and the balls in their slots), and then the win.
    bool oneByOne;
    // Each ball plays the ball sound and waits for it to end, as the game always did. Otherwise
    // the ball sound is left out: cut short to a twentieth of a second it would only click, and
    // twenty clicks a second are a rattle, while the board shows every hit as it comes.
    bool ballSound;
    // A ball is shown falling into its slot while its sound plays. The fall takes up to
    // 180 ms, more than a ball waits at Fast, so there the ball is put straight into its slot.
    bool fallShown;
    // What a ball without its sound waits, the window's events handled meanwhile.
    std::chrono::milliseconds silentWait;

    bool operator==(const BallPace&) const = default;
};

// Fast: the twenty balls in one second.
inline constexpr std::chrono::milliseconds kFastBallWait{50};

constexpr BallPace ballPace(DrawSpeed speed) {
    switch (speed) {
        case DrawSpeed::Fast:
            return {true, false, false, kFastBallWait};
        case DrawSpeed::Instant:
            return {false, false, false, std::chrono::milliseconds(0)};
        case DrawSpeed::Normal:
            break;
    }
    return {true, true, true, std::chrono::milliseconds(0)};
}

// The time the twenty balls take at `speed` when the ball sound lasts `ballSound` (200 ms for the
// sound the game ships with), the win not counted.
constexpr std::chrono::milliseconds drawTime(DrawSpeed speed, std::chrono::milliseconds ballSound) {
    const BallPace pace = ballPace(speed);
    if (!pace.oneByOne) {
        return std::chrono::milliseconds(0);
    }
    return kDrawnBalls * (pace.ballSound ? ballSound : pace.silentWait);
}

// The speed as the settings file keeps it: "normal", "fast" or "instant".
std::string_view settingValue(DrawSpeed speed);
// The speed a settings value names, exactly as settingValue() writes it; nothing for any other.
std::optional<DrawSpeed> drawSpeedOf(std::string_view value);
// "normal, fast or instant": the values as a message lists them.
std::string_view drawSpeedValueList();
// The speed's name in the menu: "Normal", "Fast" or "Instant".
std::string_view drawSpeedLabel(DrawSpeed speed);

}  // namespace rules
