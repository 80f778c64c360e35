// WinSound: which sound announces a win.
#pragma once

#include "rules/limits.h"

namespace rules {

enum class WinSound { None, Small, Big };

// The small win's sound over kSmallWinAbove and under kSmallWinBelow, the big win's over
// kBigWinAbove, none otherwise (no win, or none the pay table gives).
constexpr WinSound winSound(double win) {
    if (win > kSmallWinAbove && win < kSmallWinBelow) {
        return WinSound::Small;
    }
    if (win > kBigWinAbove) {
        return WinSound::Big;
    }
    return WinSound::None;
}

}  // namespace rules
