// The colours the windows are painted in, each named once, as 0x00BBGGRR values.
#pragma once

#include "controls/olecolor.h"

namespace controls {

// Inline, so that a colour reads as controls::kWhite, and a file that paints with many of them
// can take just the colours with `using namespace controls::colors`.
inline namespace colors {

inline constexpr OleColor kBlack = 0x00000000;
inline constexpr OleColor kNearBlack = 0x00000C0C;  // a trace of red and green
inline constexpr OleColor kWhite = 0x00FFFFFF;
inline constexpr OleColor kRed = 0x000000FF;
inline constexpr OleColor kDarkRed = 0x000000C0;
inline constexpr OleColor kMaroon = 0x00000080;
inline constexpr OleColor kLightRed = 0x008080FF;
inline constexpr OleColor kOrangeRed = 0x00000FFF;
inline constexpr OleColor kYellow = 0x0000FFFF;
inline constexpr OleColor kGreen = 0x0000FF00;
inline constexpr OleColor kCyan = 0x00FFFF00;
inline constexpr OleColor kBlue = 0x00FF0000;
inline constexpr OleColor kNavy = 0x00800000;
inline constexpr OleColor kMagenta = 0x00FF00FF;

// The classic grey face of buttons and dialogs, and the shadow side of its bevels.
inline constexpr OleColor kSystemFace = 0x00C0C0C0;
inline constexpr OleColor kSystemShadow = 0x00808080;

}  // namespace colors

}  // namespace controls
