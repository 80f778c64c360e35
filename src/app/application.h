// settleApplication: what the application object is told before the game's windows are built.
#pragma once

namespace app {

// Names the desktop entry, so that window managers match the windows to the menu entry, and lays
// every window out from left to right for good: the game's windows, its secondary windows and its
// message boxes place their controls at fixed positions, so neither Qt's -reverse nor a
// right-to-left language (whose translation tells Qt to mirror) may turn them around. Needs the
// application object.
void settleApplication();

}  // namespace app
