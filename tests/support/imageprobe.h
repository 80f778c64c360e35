// Pixel probes for tests that check what a widget paints.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

namespace testsupport {

// The widget as it paints itself, in device pixels (twice the logical size at a ratio of 2).
QImage grabImage(QWidget* widget);

// The colour at a point in logical pixels, whatever the image's device pixel ratio.
QColor pixelAt(const QImage& image, QPoint logical);

// The smallest rectangle, in device pixels, holding every pixel of exactly `color`; empty when
// there is none.
QRect boundsOf(const QImage& image, const QColor& color);

// The smallest rectangle, in device pixels, holding every pixel that is not `background`: the
// ink of text or drawing, its anti-aliased edges included.
QRect inkBounds(const QImage& image, const QColor& background);

// How many pixels are exactly `color`.
int countOf(const QImage& image, const QColor& color);

}  // namespace testsupport
