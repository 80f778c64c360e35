// Bevel and relief painting for the 3-D controls.
#include "controls/bevel.h"

#include <QPainter>

#include "controls/colors.h"
#include "services/viewzoom.h"

namespace controls {

namespace {
const QColor kHighlight = toQColor(kWhite);
}

QRect drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width,
                const QColor& shadow) {
    if (bevel == Bevel::None || width <= 0) {
        return rect;
    }
    const QColor& topLeft = bevel == Bevel::Raised ? kHighlight : shadow;
    const QColor& bottomRight = bevel == Bevel::Raised ? shadow : kHighlight;
    // Each ring is four one-pixel lines, filled as rectangles: the bottom and right ones last,
    // so that they own the corners they share with the top and left ones. (Filling is much
    // cheaper than stroking, and the board paints 80 of these bevels twice.)
    const auto line = [&painter](int x1, int y1, int x2, int y2, const QColor& color) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), color);
    };
    QRect r = rect;
    for (int i = 0; i < width; ++i) {
        line(r.left(), r.top(), r.right() - 1, r.top(), topLeft);
        line(r.left(), r.top(), r.left(), r.bottom() - 1, topLeft);
        line(r.left(), r.bottom(), r.right(), r.bottom(), bottomRight);
        line(r.right(), r.top(), r.right(), r.bottom(), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QRect drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& color) {
    const QRect inside = rect.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), inside.top(), width, inside.height()), color);
    painter.fillRect(QRect(rect.right() - width + 1, inside.top(), width, inside.height()), color);
    return inside;
}

void drawReliefText(QPainter& painter, const QRect& rect, int flags, const QString& text,
                    const QColor& color, int relief) {
    if (relief >= 1 && relief <= 4) {
        const int offset = services::zoomed((relief == 2 || relief == 4) ? 2 : 1);
        const int one = services::zoomed(1);
        const bool raised = relief <= 2;
        const QColor dark(64, 64, 64);
        // The highlight sits towards the light (top left) on raised text, the shadow away from
        // it; inset text swaps the two so the digits read as pressed into the face.
        const QPoint toLight = raised ? QPoint(-one, -one) : QPoint(-offset, -offset);
        const QPoint awayFromLight = raised ? QPoint(offset, offset) : QPoint(one, one);
        painter.setPen(raised ? kHighlight : dark);
        painter.drawText(rect.translated(toLight), flags, text);
        painter.setPen(raised ? dark : kHighlight);
        painter.drawText(rect.translated(awayFromLight), flags, text);
    }
    painter.setPen(color);
    painter.drawText(rect, flags, text);
}

}  // namespace controls
