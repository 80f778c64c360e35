// Where the game's message boxes open: over the game they belong to, and never off the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace services {

// A window that message boxes open over. Every box opened from it, or from a window that it owns,
// is centred over its boxArea(), given in screen coordinates.
class BoxAnchor {
public:
    virtual QRect boxArea() const = 0;

protected:
    ~BoxAnchor() = default;
};

// The anchor of a box opened from `window`: the first of it and the windows that own it that is
// an anchor; else, when the box has no window of its own, the first shown window of the program
// that is one, so that a box that comes while the player is in another program still opens over
// the game. Null when there is none.
const BoxAnchor* anchorFor(const QWidget* window);

// The top left corner of a box of `size` centred over `area`, moved onto `screen` (the screen's
// free area) wherever it would leave it. A box larger than the screen keeps its top left corner
// on it.
QPoint placeBox(QSize size, const QRect& area, const QRect& screen);

}  // namespace services
