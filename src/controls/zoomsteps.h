// The steps of the view's zoom, in percent of the design size: plain numbers, for the command line
// and the settings as well as the windows.
#pragma once

#include <algorithm>
#include <array>

namespace controls {

inline constexpr std::array<int, 7> kZoomSteps = {100, 125, 150, 175, 200, 250, 300};

constexpr bool isZoomStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

}  // namespace controls
