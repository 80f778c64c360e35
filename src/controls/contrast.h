// How far two colours stand apart to the eye, as the accessibility guidelines measure it (WCAG's
// relative luminance and contrast ratio), and a mark colour chosen by it.
#pragma once

#include <QColor>

namespace controls {

// 0 for black to 1 for white.
double relativeLuminance(const QColor& color);
// From 1 (the same) to 21 (black on white), whichever colour is the lighter.
double contrastRatio(const QColor& one, const QColor& other);
// Of a few plain colours, the one that stands out most from both `face` and `around` (the
// smaller of its two contrast ratios the largest): a focus mark drawn on a button's face and
// next to what the button stands on.
QColor markColorFor(const QColor& face, const QColor& around);

}  // namespace controls
