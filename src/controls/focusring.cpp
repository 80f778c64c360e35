// FocusRingStyle: the application's style with a ring of our own around a focused button's face.
#include "controls/focusring.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "controls/contrast.h"
#include "controls/zoom.h"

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
    static void drawRing(const QStyleOption& option, QPainter& painter, const QWidget& button) {
        const QWidget* under = button.parentWidget();
        const QColor around =
            (under != nullptr ? under->palette() : option.palette).window().color();
        const QColor color = markColorFor(option.palette.button().color(), around);
        const int in = zoomed(2);
        const int width = zoomed(2);
        const QRect outer = option.rect.adjusted(in, in, -in, -in);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        painter.save();
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
        painter.fillRect(outer, color);
        painter.restore();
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
