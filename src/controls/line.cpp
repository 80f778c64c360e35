// Line placement (its bounding box, grown by half its width) and painting.
#include "controls/line.h"

#include <QPainter>

#include "controls/twips.h"

namespace controls {

Line::Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setEnds(int x1, int y1, int x2, int y2) {
    start_ = QPoint(x1, y1);
    end_ = QPoint(x2, y2);
    const QRect box = QRect(start_, end_).normalized();
    setTwipsGeometry(this, box.x(), box.y(), box.width(), box.height());
}

void Line::setPen(OleColor color, int widthPixels) {
    color_ = color;
    width_ = widthPixels;
    setOverhang(this, (widthPixels + 1) / 2);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int overhang = (width_ + 1) / 2;
    const QRect box = QRect(start_, end_).normalized();
    auto toLocal = [&](QPoint p) {
        return QPointF(twipsToPixels(p.x() - box.x(), this) + overhang,
                       twipsToPixels(p.y() - box.y(), this) + overhang);
    };
    painter.setPen(QPen(toQColor(color_), width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(toLocal(start_), toLocal(end_));
}

}  // namespace controls
