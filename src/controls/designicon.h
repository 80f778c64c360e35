// Button icons rendered in a few sizes, of which a button holds the one its size at the view's
// zoom and its screen's pixel ratio ask for.
#pragma once

class QAbstractButton;

namespace controls {

// Gives the button the icon whose pictures are `base`-24.png, -48.png, -72.png and -96.png (a
// resource path such as ":/pictures/betup"), `pixels` wide at 100 %: only the one picture that
// is needed now is read, the smallest at least as large as the icon at the zoom, so that nothing
// is scaled up, and each picture is read once a run. Reading every size for a QIcon to choose
// from cost a tenth of the start-up.
void setDesignIcon(QAbstractButton* button, const char* base, int pixels);
// Takes the picture for the zoom again; nothing for a button that setDesignIcon never set.
void applyDesignIcon(QAbstractButton* button);

}  // namespace controls
