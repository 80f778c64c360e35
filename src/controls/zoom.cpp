// The zoom: one factor for the program, and the steps through it.
#include "controls/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "controls/designicon.h"
#include "controls/fonts.h"
#include "controls/twips.h"

namespace controls {

namespace {
// Holds the one zoom percentage that the conversions here and in twips.cpp read. setZoom() changes
// it and lays out every widget again, while the step functions only work out a percentage for a
// caller to pass on.
int currentPercent = 100;
}  // namespace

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
    // Halves round up: 1 pixel stays 1 at 125 % and becomes 2 at 150 %.
    return std::max(1, static_cast<int>(std::lround(pixels * zoomFactor())));
}

void setZoom(int percent) {
    if (percent == currentPercent) {
        return;
    }
    // Set before the loop, because applyTwips() reads the new factor through zoomFactor().
    currentPercent = percent;
    for (QWidget* widget : QApplication::allWidgets()) {
        applyTwips(widget);
        applyDesignFont(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            applyDesignIcon(button);
        }
        widget->update();
    }
}

int largestZoomThatFits(QSize design, QSize available) {
    // The smallest step is the answer even when the area does not fit at it.
    int largest = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        // Whole pixels as the layout rounds them; a step fits when the area lies inside.
        const auto at = [step](int length) {
            return static_cast<int>(std::lround(length * step / 100.0));
        };
        if (at(design.width()) <= available.width() && at(design.height()) <= available.height()) {
            largest = step;
        }
    }
    return largest;
}

int zoomStepAfter(int percent, int largest) {
    // Finds the first step above `percent`, which need not be a step itself: 110 gives 125. Both
    // searches rely on kZoomSteps being in ascending order.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next != kZoomSteps.end() && *next <= largest ? *next : percent;
}

int zoomStepBefore(int percent) {
    // Finds the first step not below `percent`, so the one before it is strictly smaller: 150
    // gives 125, and 160 gives 150.
    const auto here = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return here != kZoomSteps.begin() ? *std::prev(here) : kZoomSteps.front();
}

}  // namespace controls
