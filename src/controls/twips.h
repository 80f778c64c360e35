// Geometry in twips: controls are placed in 1/1440 inch and converted once to pixels.
#pragma once

#include <QRect>

class QWidget;

namespace controls {

inline constexpr int kTwipsPerInch = 1440;

// Pixels of `twips` at the widget's logical DPI (15 twips a pixel at 96 DPI). Logical pixels are
// what Qt lays out in, so a HiDPI screen scales the whole window by its device pixel ratio.
int twipsToPixels(int twips, const QWidget* widget);

// Places a control at a rectangle given in twips, relative to its parent's client area, and
// remembers the twips so that they read back exactly.
void setTwipsGeometry(QWidget* control, int left, int top, int width, int height);
QRect twipsGeometry(const QWidget* control);
void setTwipsLeft(QWidget* control, int left);
void setTwipsTop(QWidget* control, int top);
// Puts a control back at its twips rectangle after it was moved in pixels (by an animation).
void restoreTwipsGeometry(QWidget* control);

// Pixels a control paints beyond its twips rectangle on every side (a thick outline drawn
// centred on the edge). Its widget is grown by this much; its twips rectangle stays.
void setOverhang(QWidget* control, int pixels);

}  // namespace controls
