// FocusRingStyle: the application's style with a ring of our own around a focused button's face.
#include "controls/focusring.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "controls/contrast.h"
#include "services/viewzoom.h"

namespace controls {

namespace {

class FocusRingStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus) &&
            qobject_cast<const QPushButton*>(widget) != nullptr) {
            drawRing(*option, *painter, *widget);
        }
    }

private:
    // Inside the style's own frame, clear of the caption: filled bands rather than a stroked
    // pen, so that the ring is whole pixels wide at every zoom.
    void drawRing(const QStyleOption& option, QPainter& painter, const QWidget& button) const {
        const int in = services::zoomed(2);
        const int width = services::zoomed(2);
        const QRect outer = option.rect.adjusted(in, in, -in, -in);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        const QWidget* under = button.parentWidget();
        const QColor around =
            (under != nullptr ? under->palette() : option.palette).window().color();
        const auto [lightest, darkest] = faceShades(option, button, inner);
        painter.save();
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
        painter.fillRect(outer, markColorFor({lightest, darkest, around}));
        painter.restore();
    }

    // The lightest and the darkest shade of the face just inside the ring, as the style paints
    // it: styles shade a face from its palette's colour, lighter at the top, darker at the bottom,
    // tinted for the default button.
    std::pair<QColor, QColor> faceShades(const QStyleOption& option, const QWidget& button,
                                         const QRect& inside) const {
        const auto* buttonOption = qstyleoption_cast<const QStyleOptionButton*>(&option);
        if (buttonOption == nullptr || inside.isEmpty()) {
            const QColor face = option.palette.button().color();
            return {face, face};
        }
        QStyleOptionButton bevel = *buttonOption;
        bevel.rect = QRect(QPoint(), option.rect.size());
        QImage face(option.rect.size(), QImage::Format_RGB32);
        face.fill(option.palette.button().color());
        QPainter onFace(&face);
        baseStyle()->drawControl(CE_PushButtonBevel, &bevel, &onFace, &button);
        onFace.end();
        const QRect band = inside.translated(-option.rect.topLeft());
        const int middle = band.center().x();
        QColor lightest = face.pixelColor(middle, band.top());
        QColor darkest = face.pixelColor(middle, band.bottom());
        if (relativeLuminance(darkest) > relativeLuminance(lightest)) {
            std::swap(lightest, darkest);
        }
        return {lightest, darkest};
    }
};

}  // namespace

void installFocusRing() {
    if (dynamic_cast<FocusRingStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    // The application takes the new style over and deletes the one it had; the ring's style
    // draws over a fresh one of the same kind.
    QApplication::setStyle(
        new FocusRingStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace controls
