// Twips geometry kept as widget properties and applied as pixel geometry at the zoom.
#include "controls/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

#include "services/viewzoom.h"

namespace controls {

namespace {
// Twips live as dynamic properties on the widget itself, and its pixel geometry is derived from
// them. The setters store the twips before applying them, and applyTwips() replays whatever is
// stored once the zoom has changed, so rounding does not build up from one zoom to the next.
// Lengths are rounded to the nearest pixel in pixelsAt(); the overhang is rounded up in
// overhangOf() and added around the result.
constexpr const char* kTwipsProperty = "vantryTwips";
constexpr const char* kOverhangProperty = "vantryOverhang";
constexpr const char* kFixedSizeProperty = "vantryTwipsFixedSize";
constexpr const char* kMinimumSizeProperty = "vantryTwipsMinimumSize";

int pixelsAt(int twips, int dpi, double zoom = services::zoomFactor()) {
    // The default zoom is read anew at each call. The product is formed in double, so large twips
    // cannot overflow an int. 100 twips at 96 DPI give 6.67, so 7 pixels; at 125 % they give 8.33,
    // so 8.
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi * zoom / kTwipsPerInch));
}

QSize pixelSize(const QSize& twips, const QWidget* widget) {
    return {twipsToPixels(twips.width(), widget), twipsToPixels(twips.height(), widget)};
}

// Sets the pixel geometry of a control from its twips rectangle. Called for every step of a
// ball's drop, so the DPI is asked for once and the properties are read once.
void apply(QWidget* control, const QRect& twips) {
    const int overhang = overhangOf(control);
    const int dpi = control->logicalDpiX();
    // An overhang of 3 pixels moves the origin 3 left and up and adds 6 to each dimension, which
    // keeps the twips rectangle centred in the grown widget.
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

int twipsToDesignPixels(int twips, const QWidget* widget) {
    return pixelsAt(twips, widget->logicalDpiX(), 1.0);
}

void setTwipsGeometry(QWidget* control, int left, int top, int width, int height) {
    setTwips(control, QRect(left, top, width, height));
}

QRect twipsGeometry(const QWidget* control) {
    return control->property(kTwipsProperty).toRect();
}

void setTwipsLeft(QWidget* control, int left) {
    // Starts from the stored twips, since the pixel position is rounded and shifted by the
    // overhang. moveLeft() keeps the width, where setLeft() would stretch the rectangle.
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
    // Stored first, because apply() reads the overhang back from the property.
    control->setProperty(kOverhangProperty, pixels);
    apply(control, twipsGeometry(control));
}

int overhangOf(const QWidget* control) {
    // Rounded up, so that a pen whose width is services::zoomed() never reaches past the widget.
    return static_cast<int>(
        std::ceil(control->property(kOverhangProperty).toInt() * services::zoomFactor()));
}

void setTwipsFixedSize(QWidget* window, int width, int height) {
    window->setProperty(kFixedSizeProperty, QSize(width, height));
    window->setFixedSize(pixelSize(QSize(width, height), window));
}

void setTwipsMinimumSize(QWidget* window, int width, int height) {
    window->setProperty(kMinimumSizeProperty, QSize(width, height));
    window->setMinimumSize(pixelSize(QSize(width, height), window));
}

void applyTwips(QWidget* control) {
    // An unset property is skipped: toRect() would turn it into a null rectangle and shrink a
    // widget that was never placed in twips.
    if (const QVariant twips = control->property(kTwipsProperty); twips.isValid()) {
        apply(control, twips.toRect());
    }
    if (const QVariant fixed = control->property(kFixedSizeProperty); fixed.isValid()) {
        control->setFixedSize(pixelSize(fixed.toSize(), control));
    }
    if (const QVariant minimum = control->property(kMinimumSizeProperty); minimum.isValid()) {
        control->setMinimumSize(pixelSize(minimum.toSize(), control));
    }
}

}  // namespace controls
