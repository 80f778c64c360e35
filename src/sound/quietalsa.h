// quietAlsa: keeps ALSA's own error lines off the terminal from now on.
#pragma once

namespace sound {

// When no sound device can be opened, SDL's ALSA driver leaves ALSA to print why, eight lines at
// each try on a machine without a card, and the game tries once a game: a terminal would fill with
// the same lines game after game. After the first failure has been shown, the device turns ALSA's
// error handler, the library's own switch for those lines, into one that prints nothing, in the
// copy of ALSA that SDL has loaded (ALSA stays loaded as long as SDL is: Debian's SDL links it).
// Nothing happens when SDL has not loaded ALSA. The process's standard error itself is left
// alone, so that no line of any other thread is lost.
void quietAlsa();

}  // namespace sound
