// ZoomedStyle: indicator and scroll bar metrics, and spin box buttons, at the zoom.
#include "controls/zoomedstyle.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QWidget>
#include <algorithm>
#include <tuple>

#include "services/viewzoom.h"

namespace controls {

namespace {

// The spin box's buttons, as wide as the zoom makes them, along its right edge.
constexpr int kSpinButtonWidth = 16;

// The frame stays 2 pixels at any zoom; only the button width grows. QRect::right() is the last
// column inside the rectangle, hence the + 1: in a box 100 wide at 100 %, the buttons start at 99
// - 2 - 16 + 1 = 82 and end at 97, leaving columns 98 and 99 to the frame.
QRect spinButtonsRect(const QStyleOptionComplex& option) {
    const int frame = 2;
    const int width = services::zoomed(kSpinButtonWidth);
    return {option.rect.right() - frame - width + 1, option.rect.top() + frame, width,
            option.rect.height() - 2 * frame};
}

// A filled triangle pointing up or down, centred in `rect` with a margin of a fifth of its height.
void drawArrow(QPainter& painter, const QRect& rect, bool up, const QColor& color) {
    // A quarter of the width and of the height stays clear on each side.
    const QRectF inner = QRectF(rect).adjusted(rect.width() * 0.25, rect.height() * 0.25,
                                               -rect.width() * 0.25, -rect.height() * 0.25);
    // The triangle is 2 * half wide and half tall, so the smaller bound keeps it inside in both
    // directions. A 16 x 9 button leaves 8 x 4.5, half is 4, and the arrow is 8 wide and 4 tall.
    const double half = std::min(inner.width() / 2, inner.height());
    const QPointF centre = inner.center();
    const double tip = up ? -half / 2 : half / 2;
    const QPointF corners[] = {{centre.x(), centre.y() + tip},
                               {centre.x() - half, centre.y() - tip},
                               {centre.x() + half, centre.y() - tip}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners, 3);
    painter.restore();
}

}  // namespace

ZoomedStyle* ZoomedStyle::instance() {
    // The application owns the style, as QWidget::setStyle() takes no ownership. When the
    // application deletes it the QPointer turns null, so a later call builds a new style instead
    // of returning a dangling pointer.
    static QPointer<ZoomedStyle> style;
    if (style.isNull()) {
        style = new ZoomedStyle;
        style->setParent(qApp);
    }
    return style;
}

// A proxy style takes ownership of its base, so it gets an instance of its own, created by name.
// Handing it QApplication::style() itself would give that object a second owner.
ZoomedStyle::ZoomedStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return services::zoomed(base);
        default:
            return base;
    }
}

QRect ZoomedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    // The cast gives null for an option of another type, so the fields of a spin box are read only
    // where they exist. A spin box without buttons goes to the base style too, and its field keeps
    // the full width.
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != CC_SpinBox || spinBox == nullptr ||
        spinBox->buttonSymbols == QAbstractSpinBox::NoButtons) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const QRect buttons = spinButtonsRect(*option);
    // Both halves meet here without gap or overlap. With a top of 2 and a height of 21, middle is
    // 12: the upper button takes rows 2 to 11 and the lower one 12 to 22, so the odd row goes to
    // the lower.
    const int middle = buttons.top() + buttons.height() / 2;
    switch (subControl) {
        case SC_SpinBoxUp:
            return {buttons.left(), buttons.top(), buttons.width(), middle - buttons.top()};
        case SC_SpinBoxDown:
            return {buttons.left(), middle, buttons.width(), buttons.bottom() - middle + 1};
        case SC_SpinBoxEditField:
            // The field ends just before the buttons: with these at 82 in a box starting at 0, it
            // is 80 wide and covers columns 2 to 81.
            return {option->rect.left() + 2, option->rect.top() + 2,
                    buttons.left() - option->rect.left() - 2, option->rect.height() - 4};
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != CC_SpinBox || spinBox == nullptr ||
        spinBox->buttonSymbols == QAbstractSpinBox::NoButtons) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame and the field as the style draws them, then the two buttons with arrows as large
    // as the buttons: the style's own arrows stay eight pixels at any size.
    QStyleOptionSpinBox frame(*spinBox);
    // Cleared in a copy, since the caller's option is const. With these bits left in, the base
    // style would paint its own buttons too.
    frame.subControls &= ~(SC_SpinBoxUp | SC_SpinBoxDown);
    QProxyStyle::drawComplexControl(control, &frame, painter, widget);
    for (const auto& [part, up, enabled] :
         {std::tuple{SC_SpinBoxUp, true, QAbstractSpinBox::StepUpEnabled},
          std::tuple{SC_SpinBoxDown, false, QAbstractSpinBox::StepDownEnabled}}) {
        QStyleOptionButton button;
        // Copies only the common part, such as palette and direction; the rectangle and the state
        // are replaced below.
        button.QStyleOption::operator=(*option);
        // Taken from the override above, so the buttons are painted exactly where the style says
        // they are when asked.
        button.rect = subControlRect(control, option, part, widget);
        // At the top of its range a spin box that does not wrap lacks StepUpEnabled, so its upper
        // arrow turns grey while the lower one stays usable.
        const bool usable =
            spinBox->state.testFlag(State_Enabled) && spinBox->stepEnabled.testFlag(enabled);
        button.state = usable ? State_Enabled | State_Raised : State_Raised;
        // State_Sunken belongs to the whole control; activeSubControls tells which of the two
        // buttons is held down.
        if (usable && spinBox->activeSubControls == part && spinBox->state & State_Sunken) {
            button.state |= State_Sunken;
        }
        proxy()->drawPrimitive(PE_PanelButtonBevel, &button, painter, widget);
        drawArrow(*painter, button.rect, up,
                  option->palette.color(usable ? QPalette::Active : QPalette::Disabled,
                                        QPalette::ButtonText));
    }
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // A null widget casts to null and goes to the base style, so widget can be dereferenced below.
    const bool choice = qobject_cast<const QCheckBox*>(widget) != nullptr ||
                        qobject_cast<const QRadioButton*>(widget) != nullptr;
    if (element != PE_FrameFocusRect || !choice) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As the style does: the focus is marked once the keyboard has moved it in the window.
    if (!option->state.testFlag(State_KeyboardFocusChange)) {
        return;
    }
    // A pixel clear of the text on every side, within the control.
    const int width = services::zoomed(2);
    const int clear = services::zoomed(1);
    // The ring may grow past the text's rectangle but is cut at the widget's edge, beyond which
    // nothing would be painted.
    const QRect ring =
        option->rect.adjusted(-clear, -clear, clear, clear).intersected(widget->rect());
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(ring);
    // Drawn over the solid white ring, which shows through the gaps. Flat caps keep each dash to
    // its length; square ones would reach half a pen width into the gap at both ends.
    QPen dashes(Qt::black, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths, so they follow the zoom through the pen: a 2 pixel pen
    // gives 4 pixels on and 4 off.
    dashes.setDashPattern({2, 2});
    painter->setPen(dashes);
    painter->drawRect(ring);
    painter->restore();
}

void useZoomedStyle(QWidget* window) {
    // The search covers all depths but only widgets that exist now, so this has to run after the
    // window's controls are created.
    for (QWidget* inside : window->findChildren<QWidget*>()) {
        // A scroll area lays out its scroll bars by its own style's metrics.
        if (qobject_cast<QCheckBox*>(inside) != nullptr ||
            qobject_cast<QRadioButton*>(inside) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(inside) != nullptr ||
            qobject_cast<QAbstractScrollArea*>(inside) != nullptr ||
            qobject_cast<QScrollBar*>(inside) != nullptr) {
            // A style set on a widget does not pass to its children, which is why scroll bars are
            // matched as well as the scroll areas that hold them.
            inside->setStyle(ZoomedStyle::instance());
        }
    }
}

}  // namespace controls
