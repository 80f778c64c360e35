// The view's zoom: the steps named and walked, and the one step of the program.
#include "services/viewzoom.h"

#include <cmath>

namespace services {

namespace {
// Walks the ascending kZoomSteps and scales pixel lengths by one percentage the whole program
// shares. setZoomPercent stores it unchecked, and zoomed reads it at each call, so lengths
// computed earlier keep the old zoom.
int currentPercent = kZoomSteps.front();
}  // namespace

std::string zoomStepList() {
    std::string list;
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        if (i > 0) {
            list += i + 1 == kZoomSteps.size() ? " or " : ", ";
        }
        list += std::to_string(kZoomSteps[i]);
    }
    return list;
}

int zoomStepAfter(int percent, int largest) {
    // The first step strictly greater: 125 gives 150, but stays 125 when largest is 140.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next != kZoomSteps.end() && *next <= largest ? *next : percent;
}

int zoomStepBefore(int percent) {
    // The first step not below percent, so its predecessor is smaller: 150 gives 125, 160 gives
    // 150.
    const auto here = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return here != kZoomSteps.begin() ? *std::prev(here) : kZoomSteps.front();
}

int zoomPercent() {
    return currentPercent;
}

double zoomFactor() {
    return currentPercent / 100.0;
}

int zoomed(int pixels) {
    if (pixels <= 0) {
        return pixels;
    }
    return std::max(1, static_cast<int>(std::lround(pixels * zoomFactor())));
}

void setZoomPercent(int percent) {
    currentPercent = percent;
}

}  // namespace services
