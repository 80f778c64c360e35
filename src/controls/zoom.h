// The view's zoom as the windows take it: every window of the program laid out again at a step
// (the steps and the step are services/viewzoom.h's), and the largest step a screen takes.
#pragma once

#include <QSize>

namespace controls {

// Sets the zoom, one of services::kZoomSteps, and lays every window of the program out again at
// it: the positions and sizes of its controls, their fonts and the windows' own sizes (see
// twips.h and fonts.h). Everything else a control paints reads the zoom when it paints.
void setZoom(int percent);

// The largest step at which an area of `design` pixels at 100 % fits into `available` pixels.
// (On a 1280 x 1024 screen the game's 641 x 454 fits at 175 %.)
int largestZoomThatFits(QSize design, QSize available);

}  // namespace controls
