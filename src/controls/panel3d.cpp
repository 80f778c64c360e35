// Panel3D painting and click reporting.
#include "controls/panel3d.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/accessiblecontrols.h"
#include "controls/bevel.h"
#include "services/viewzoom.h"

namespace controls {

namespace {
constexpr int kBevelWidth = 2;

Bevel toBevel(std::int16_t value) {
    return value == 1 ? Bevel::Inset : value == 2 ? Bevel::Raised : Bevel::None;
}

// The focus mark: a ring of alternating black and white dashes, two pixels wide, just inside
// the outer bevel. It leaves the background, the bevels and the caption as the look paints them,
// and one of its two colours stands out on every background a cell takes.
void drawFocusMark(QPainter& painter, const QRect& rect) {
    const int in = services::zoomed(kBevelWidth + 2);
    const int width = services::zoomed(2);
    // The pen straddles the ring's path: the path lies half a pen inside the mark's outer edge.
    const QRect ring =
        rect.adjusted(in + width / 2 - 1, in + width / 2 - 1, -in - width / 2, -in - width / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(kWhite), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring);
    QPen dashes(toQColor(kBlack), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(ring);
}
}  // namespace

Panel3D::Panel3D(QWidget* parent) : QWidget(parent) {
    installAccessibleControls();
}

void Panel3D::setCaption(const QString& caption) {
    // Screen readers read the caption as the control's name.
    setAccessibleName(caption);
    caption_ = caption;
    update();
}
void Panel3D::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}
void Panel3D::setForeColor(OleColor color) {
    foreColor_ = color;
    update();
}
void Panel3D::setBevelOuter(std::int16_t bevel) {
    bevelOuter_ = bevel;
    update();
}
void Panel3D::setBevelInner(std::int16_t bevel) {
    bevelInner_ = bevel;
    update();
}
void Panel3D::setTextRelief(std::int16_t relief) {
    textRelief_ = relief;
    update();
}
void Panel3D::setShadowStyle(std::int16_t style) {
    shadowStyle_ = style;
    update();
}

void Panel3D::click() {
    Q_EMIT clicked();
}

void Panel3D::setFocusMarkShown(bool shown) {
    if (focusMarkShown_ != shown) {
        focusMarkShown_ = shown;
        update();
    }
}

void Panel3D::setCheckable(bool checkable) {
    checkable_ = checkable;
}

void Panel3D::setChecked(bool checked) {
    if (checked_ == checked) {
        return;
    }
    checked_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    const QColor shadow = shadowStyle_ == 0 ? QColor(96, 96, 96) : toQColor(kBlack);
    const int one = services::zoomed(1);
    QRect inside =
        drawBevel(painter, rect(), toBevel(bevelOuter_), services::zoomed(kBevelWidth), shadow);
    inside = drawBevel(painter, inside.adjusted(one, one, -one, -one), toBevel(bevelInner_), one,
                       shadow);
    painter.setFont(font());
    drawReliefText(painter, rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_,
                   toQColor(foreColor_), textRelief_);
    if (focusMarkShown_ && hasFocus()) {
        drawFocusMark(painter, rect());
    }
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        Q_EMIT clicked();
    }
}

void Panel3D::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // A held key clicks once: repeats would pick and unpick the cell in turn.
            if (!event->isAutoRepeat()) {
                click();
            }
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

// The mark shows only with the focus, so it follows the focus in and out.
void Panel3D::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Panel3D::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace controls
