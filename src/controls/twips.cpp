// Twips geometry kept as widget properties and applied as pixel geometry.
#include "controls/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace controls {

namespace {
constexpr const char* kTwipsProperty = "vantryTwips";
constexpr const char* kOverhangProperty = "vantryOverhang";

int pixelsAt(int twips, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

// Sets the pixel geometry of a control from its twips rectangle. Called for every step of a
// ball's drop, so the DPI is asked for once and the properties are read once.
void apply(QWidget* control, const QRect& twips) {
    const int overhang = control->property(kOverhangProperty).toInt();
    const int dpi = control->logicalDpiX();
    control->setGeometry(pixelsAt(twips.x(), dpi) - overhang, pixelsAt(twips.y(), dpi) - overhang,
                         pixelsAt(twips.width(), dpi) + 2 * overhang,
                         pixelsAt(twips.height(), dpi) + 2 * overhang);
}

void setTwips(QWidget* control, const QRect& twips) {
    control->setProperty(kTwipsProperty, twips);
    apply(control, twips);
}
}  // namespace

int twipsToPixels(int twips, const QWidget* widget) {
    return pixelsAt(twips, widget->logicalDpiX());
}

void setTwipsGeometry(QWidget* control, int left, int top, int width, int height) {
    setTwips(control, QRect(left, top, width, height));
}

QRect twipsGeometry(const QWidget* control) {
    return control->property(kTwipsProperty).toRect();
}

void setTwipsLeft(QWidget* control, int left) {
    QRect twips = twipsGeometry(control);
    twips.moveLeft(left);
    setTwips(control, twips);
}

void setTwipsTop(QWidget* control, int top) {
    QRect twips = twipsGeometry(control);
    twips.moveTop(top);
    setTwips(control, twips);
}

void restoreTwipsGeometry(QWidget* control) {
    apply(control, twipsGeometry(control));
}

void setOverhang(QWidget* control, int pixels) {
    control->setProperty(kOverhangProperty, pixels);
    apply(control, twipsGeometry(control));
}

}  // namespace controls
