// The keyboard focus on push buttons, drawn as clearly as on the board's cells.
#pragma once

namespace controls {

// Sets, once for the whole program, a style over the one it has that draws a ring just inside
// every push button with the focus (the main window's, the secondary windows' and the message
// boxes'): two pixels wide at 100 %, scaled with the zoom, in the colour of markColorFor() (see
// contrast.h) for the button's face and what the button stands on. The style draws everything
// else as before.
void installFocusRing();

}  // namespace controls
