// The view's zoom: the whole game drawn larger, in steps, for every window of the program at once.
#pragma once

#include <QSize>

#include "controls/zoomsteps.h"

namespace controls {

int zoomPercent();
double zoomFactor();

// A length given in pixels at 100 %, at the zoom: rounded to whole pixels, so that lines and
// bevels stay crisp, and never less than one pixel for a length of at least one.
int zoomed(int pixels);

// Sets the zoom, one of kZoomSteps, and lays every window of the program out again at it: the
// positions and sizes of its controls, their fonts and the windows' own sizes (see twips.h and
// fonts.h). Everything else a control paints reads the zoom when it paints.
void setZoom(int percent);

// The largest step at which an area of `design` pixels at 100 % fits into `available` pixels.
// (On a 1280 x 1024 screen the game's 641 x 454 fits at 175 %.)
int largestZoomThatFits(QSize design, QSize available);
// The step after `percent`, if it is at most `largest`; otherwise `percent` itself.
int zoomStepAfter(int percent, int largest);
// The step before `percent`; 100 % stays.
int zoomStepBefore(int percent);

}  // namespace controls
