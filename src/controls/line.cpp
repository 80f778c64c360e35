// Line placement (its bounding box, grown by half its width) and painting.
#include "controls/line.h"

#include <QPainter>
#include <cstdlib>

#include "controls/twips.h"
#include "services/viewzoom.h"

namespace controls {

Line::Line(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Both ends are kept as given, since the box alone can't tell a line that falls to the right from
// one that rises.
void Line::setEnds(int x1, int y1, int x2, int y2) {
    start_ = QPoint(x1, y1);
    end_ = QPoint(x2, y2);
    const QRect twips = box();
    setTwipsGeometry(this, twips.x(), twips.y(), twips.width(), twips.height());
}

// A level line gives a box of height 0 and an upright one a width of 0; the overhang is what
// leaves room for the pen.
QRect Line::box() const {
    return QRect(QPoint(std::min(start_.x(), end_.x()), std::min(start_.y(), end_.y())),
                 QSize(std::abs(end_.x() - start_.x()), std::abs(end_.y() - start_.y())));
}

void Line::setPen(OleColor color, int widthPixels) {
    color_ = color;
    width_ = widthPixels;
    // Half the width, rounded up so that an odd width has room too: 1 gives 1, 3 gives 2.
    setOverhang(this, (widthPixels + 1) / 2);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int overhang = overhangOf(this);
    const QPoint origin = box().topLeft();
    // The widget starts one overhang before the box's corner, so each end is measured from that
    // corner and shifted back by the overhang.
    auto toLocal = [&](QPoint p) {
        return QPointF(twipsToPixels(p.x() - origin.x(), this) + overhang,
                       twipsToPixels(p.y() - origin.y(), this) + overhang);
    };
    painter.setPen(QPen(toQColor(color_), services::zoomed(width_), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(toLocal(start_), toLocal(end_));
}

}  // namespace controls
