// Twips geometry kept as widget properties and applied as pixel geometry.
#include "controls/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace controls {

namespace {
constexpr const char* kTwipsProperty = "vantryTwips";
constexpr const char* kOverhangProperty = "vantryOverhang";

void apply(QWidget* control) {
    const QRect twips = twipsGeometry(control);
    const int overhang = control->property(kOverhangProperty).toInt();
    control->setGeometry(twipsToPixels(twips.x(), control) - overhang,
                         twipsToPixels(twips.y(), control) - overhang,
                         twipsToPixels(twips.width(), control) + 2 * overhang,
                         twipsToPixels(twips.height(), control) + 2 * overhang);
}
}  // namespace

int twipsToPixels(int twips, const QWidget* widget) {
    const int dpi = widget->logicalDpiX();
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

void setTwipsGeometry(QWidget* control, int left, int top, int width, int height) {
    control->setProperty(kTwipsProperty, QRect(left, top, width, height));
    apply(control);
}

QRect twipsGeometry(const QWidget* control) { return control->property(kTwipsProperty).toRect(); }

void setTwipsLeft(QWidget* control, int left) {
    QRect twips = twipsGeometry(control);
    twips.moveLeft(left);
    setTwipsGeometry(control, twips.x(), twips.y(), twips.width(), twips.height());
}

void setTwipsTop(QWidget* control, int top) {
    QRect twips = twipsGeometry(control);
    twips.moveTop(top);
    setTwipsGeometry(control, twips.x(), twips.y(), twips.width(), twips.height());
}

void restoreTwipsGeometry(QWidget* control) { apply(control); }

void setOverhang(QWidget* control, int pixels) {
    control->setProperty(kOverhangProperty, pixels);
    apply(control);
}

}  // namespace controls
