// Pixel probes: grabbing a widget and looking for colours in the picture.
#include "imageprobe.h"

#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace testsupport {

QImage grabImage(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage& image, QPoint logical) {
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(std::floor(logical.x() * ratio)),
                            static_cast<int>(std::floor(logical.y() * ratio)));
}

namespace {
template <typename Predicate>
QRect boundsWhere(const QImage& image, Predicate matches) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
}  // namespace

QRect boundsOf(const QImage& image, const QColor& color) {
    return boundsWhere(image, [&color](const QColor& pixel) { return pixel == color; });
}

QRect inkBounds(const QImage& image, const QColor& background) {
    return boundsWhere(image, [&background](const QColor& pixel) { return pixel != background; });
}

int countOf(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

}  // namespace testsupport
