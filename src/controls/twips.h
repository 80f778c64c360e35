// Geometry in twips: controls are placed in 1/1440 inch and converted to pixels at the view's zoom.
#pragma once

#include <QRect>

class QWidget;

namespace controls {

inline constexpr int kTwipsPerInch = 1440;

// Pixels of `twips` at the widget's logical DPI (15 twips a pixel at 96 DPI) and the view's zoom
// (zoom.h). Logical pixels are what Qt lays out in, so a HiDPI screen scales the whole window by
// its device pixel ratio on top of the zoom.
int twipsToPixels(int twips, const QWidget* widget);
// The same at 100 %, whatever the zoom: the design size.
int twipsToDesignPixels(int twips, const QWidget* widget);

// Places a control at a rectangle given in twips, relative to its parent's client area, and
// remembers the twips so that they read back exactly.
void setTwipsGeometry(QWidget* control, int left, int top, int width, int height);
QRect twipsGeometry(const QWidget* control);
void setTwipsLeft(QWidget* control, int left);
void setTwipsTop(QWidget* control, int top);
// Puts a control back at its twips rectangle after it was moved in pixels (by an animation).
void restoreTwipsGeometry(QWidget* control);

// Pixels a control paints beyond its twips rectangle on every side (a thick outline drawn
// centred on the edge), given at 100 %. Its widget is grown by this much at the zoom; its twips
// rectangle stays.
void setOverhang(QWidget* control, int pixels);
// The overhang at the zoom, rounded up, as the control's widget is grown by it.
int overhangOf(const QWidget* control);

// A window's fixed size, and a window's smallest size, in twips.
void setTwipsFixedSize(QWidget* window, int width, int height);
void setTwipsMinimumSize(QWidget* window, int width, int height);

// Lays a control out again at the zoom from what it was given in twips: its rectangle, its fixed
// or smallest size. Nothing for a control given none of them.
void applyTwips(QWidget* control);

}  // namespace controls
