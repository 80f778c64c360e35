// Shape painting: back colour, fill, then the outline centred on the edge.
#include "controls/shape.h"

#include <QPainter>

#include "controls/twips.h"

namespace controls {

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorder(OleColor color, int widthPixels) {
    borderColor_ = color;
    borderWidth_ = widthPixels;
    setOverhang(this, widthPixels / 2);
    update();
}

void Shape::setBackColor(std::optional<OleColor> color) {
    backColor_ = color;
    update();
}

void Shape::setFillColor(std::optional<OleColor> color) {
    fillColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::Circle);
    const int overhang = borderWidth_ / 2;
    // The shape's own rectangle, inside the overhang; the pen straddles its edge. An odd width is
    // centred on the edge's outermost pixels, an even one on the edge itself, so that a thick
    // outline lies evenly across the edge on all four sides.
    const QRectF body = QRectF(rect()).adjusted(overhang, overhang, -overhang, -overhang);
    const qreal inset = borderWidth_ % 2 == 1 ? 0.5 : 0.0;
    const QRectF penPath = body.adjusted(inset, inset, -inset, -inset);
    const std::optional<OleColor> inside = fillColor_ ? fillColor_ : backColor_;
    painter.setBrush(inside ? QBrush(toQColor(*inside)) : QBrush(Qt::NoBrush));
    painter.setPen(borderWidth_ > 0 ? QPen(toQColor(borderColor_), borderWidth_) : QPen(Qt::NoPen));
    if (kind_ == Kind::Circle) {
        painter.drawEllipse(penPath);
    } else {
        painter.drawRect(penPath);
    }
}

}  // namespace controls
