// Pixel probes: grabbing a widget and looking for colours in the picture, a whole scan line at a
// time.
#include "imageprobe.h"

#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace testsupport {

// Turns a widget into a picture and answers questions about its colours. The bounds and the count
// share one scan over all pixels and differ only in the test and in what they do with a match. The
// grab is converted to RGB32, whose pixels read as fully opaque, so they compare equal to opaque
// colours.
QImage grabImage(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage& image, QPoint logical) {
    const double ratio = image.devicePixelRatio();
    // Rounds down to a device pixel: at a ratio of 1.5 the point (3, 1) reads pixel (4, 1).
    return image.pixelColor(static_cast<int>(std::floor(logical.x() * ratio)),
                            static_cast<int>(std::floor(logical.y() * ratio)));
}

namespace {
// Calls found(x, y) for every pixel of the image whose colour `matches` accepts, as an ARGB value.
template <typename Predicate, typename Found>
void forEachPixelWhere(const QImage& image, Predicate matches, Found found) {
    // In this format each pixel is one 32-bit QRgb, which is what makes the cast of the scan line
    // below valid.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (matches(line[x])) {
                found(x, y);
            }
        }
    }
}

template <typename Predicate>
QRect boundsWhere(const QImage& image, Predicate matches) {
    // The edges start inside out, so the first match sets all four, and right still at -1 means no
    // match. A single match at (3, 5) gives a 1 by 1 rectangle, since both corners are included.
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    forEachPixelWhere(image, matches, [&](int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

QRect boundsOf(const QImage& image, const QColor& color) {
    // The alpha is compared too, so a translucent colour matches nothing in a picture from
    // grabImage().
    const QRgb wanted = color.rgba();
    return boundsWhere(image, [wanted](QRgb pixel) { return pixel == wanted; });
}

QRect inkBounds(const QImage& image, const QColor& background) {
    const QRgb plain = background.rgba();
    return boundsWhere(image, [plain](QRgb pixel) { return pixel != plain; });
}

int countOf(const QImage& image, const QColor& color) {
    const QRgb wanted = color.rgba();
    int count = 0;
    forEachPixelWhere(
        image, [wanted](QRgb pixel) { return pixel == wanted; }, [&count](int, int) { ++count; });
    return count;
}

}  // namespace testsupport
