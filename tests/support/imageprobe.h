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

// The colours the windows paint, as the probes look for them: spelled out here, not taken from
// controls/colors.h, so that a colour wrong there shows as a wrong pixel.
namespace pixels {
inline const QColor kNavy(0, 0, 128);
inline const QColor kDarkRed(192, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
}  // namespace pixels

}  // namespace testsupport
