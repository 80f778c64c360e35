// How far two colours stand apart to the eye, as the accessibility guidelines measure it (WCAG's
// relative luminance and contrast ratio), and a mark colour chosen by it.
#pragma once

#include <QColor>
#include <initializer_list>

namespace controls {

// 0 for black to 1 for white.
double relativeLuminance(const QColor& color);
// From 1 (the same) to 21 (black on white), whichever colour is the lighter.
double contrastRatio(const QColor& one, const QColor& other);
// Of the reds from pure red to maroon and the greys from black to white, the one that stands out
// most from every colour of `against` (its smallest contrast ratio with them the largest): a
// focus mark drawn on a button's face, which may run from a lighter to a darker shade, and beside
// what the button stands on.
QColor markColorFor(std::initializer_list<QColor> against);

}  // namespace controls
