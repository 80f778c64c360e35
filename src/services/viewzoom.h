// The view's zoom: the steps the whole game can be drawn at, and the step it is drawn at now, one
// for the whole program. Plain numbers: the command line and the player's settings check a zoom
// against the steps and name them in their messages; the controls and the message boxes draw at
// the step (controls/zoom.h lays the windows out again when it changes).
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace services {

// In percent of the design size, smallest first.
inline constexpr std::array<int, 7> kZoomSteps = {100, 125, 150, 175, 200, 250, 300};

constexpr bool isZoomStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

// "100, 125, 150, 175, 200, 250 or 300": the steps as the messages name them.
std::string zoomStepList();

// The step after `percent`, if it is at most `largest`; otherwise `percent` itself.
int zoomStepAfter(int percent, int largest);
// The step before `percent`; 100 % stays.
int zoomStepBefore(int percent);

// The step the program is drawn at: 100 until it is set.
int zoomPercent();
double zoomFactor();
// A length given in pixels at 100 %, at the zoom: rounded to whole pixels, so that lines and
// bevels stay crisp, and never less than one pixel for a length of at least one.
int zoomed(int pixels);

// Takes `percent`, one of kZoomSteps, as the step the program is drawn at. controls::setZoom()
// calls it as it lays every window out again at the step; nothing else should.
void setZoomPercent(int percent);

}  // namespace services
