// Panel3D painting and click reporting.
#include "controls/panel3d.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/bevel.h"

namespace controls {

namespace {
constexpr int kBevelWidth = 2;

Bevel toBevel(std::int16_t value) {
    return value == 1 ? Bevel::Inset : value == 2 ? Bevel::Raised : Bevel::None;
}
}  // namespace

Panel3D::Panel3D(QWidget* parent) : QWidget(parent) {}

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

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    const QColor shadow = shadowStyle_ == 0 ? QColor(96, 96, 96) : QColor(0, 0, 0);
    QRect inside = drawBevel(painter, rect(), toBevel(bevelOuter_), kBevelWidth, shadow);
    inside = drawBevel(painter, inside.adjusted(1, 1, -1, -1), toBevel(bevelInner_), 1, shadow);
    painter.setFont(font());
    drawReliefText(painter, rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_,
                   toQColor(foreColor_), textRelief_);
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

}  // namespace controls
