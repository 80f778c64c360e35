// The steps of the view's zoom, in percent of the design size: plain numbers, for the command line
// and the settings as well as the windows.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace controls {

inline constexpr std::array<int, 7> kZoomSteps = {100, 125, 150, 175, 200, 250, 300};

constexpr bool isZoomStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

// "100, 125, 150, 175, 200, 250 or 300": the steps as the messages name them.
inline std::string zoomStepList() {
    std::string list;
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        if (i > 0) {
            list += i + 1 == kZoomSteps.size() ? " or " : ", ";
        }
        list += std::to_string(kZoomSteps[i]);
    }
    return list;
}

}  // namespace controls
