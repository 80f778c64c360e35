// Shape painting: back colour, fill, then the outline centred on the edge.
#include "controls/shape.h"

#include <QPainter>

#include "controls/twips.h"
#include "services/viewzoom.h"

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
    const int overhang = overhangOf(this);
    const int borderWidth = services::zoomed(borderWidth_);
    // The shape's own rectangle, inside the overhang; the pen straddles its edge, its outer side
    // on the widget's edge. At 100 % an odd width is centred on the edge's outermost pixels, an
    // even one on the edge itself, so that a thick outline lies evenly across the edge on all
    // four sides.
    const QRectF body = QRectF(rect()).adjusted(overhang, overhang, -overhang, -overhang);
    const qreal inset = borderWidth / 2.0 - overhang;
    const QRectF penPath = body.adjusted(inset, inset, -inset, -inset);
    const std::optional<OleColor> inside = fillColor_ ? fillColor_ : backColor_;
    painter.setBrush(inside ? QBrush(toQColor(*inside)) : QBrush(Qt::NoBrush));
    painter.setPen(borderWidth > 0 ? QPen(toQColor(borderColor_), borderWidth) : QPen(Qt::NoPen));
    if (kind_ == Kind::Circle) {
        painter.drawEllipse(penPath);
    } else {
        painter.drawRect(penPath);
    }
}

}  // namespace controls
