// NumberCell: its painting from its look, number and detail.
#include "controls/numbercell.h"

#include <QPainter>
#include <algorithm>

#include "controls/accessiblecontrols.h"
#include "services/viewzoom.h"

namespace controls {

NumberCell::NumberCell(int number, const FontSpec& font, double detailShare, QWidget* parent)
    : QWidget(parent), number_(number), detailShare_(detailShare) {
    installAccessibleControls();
    setFocusPolicy(Qt::NoFocus);
    // Goes through setDesignFont, not setFont, so that the size at 100 % is kept and
    // applyDesignFont can set it again at a later zoom.
    setDesignFont(this, font);
}

void NumberCell::setLook(const Look& look) {
    if (look_ != look) {
        look_ = look;
        update();
    }
}

void NumberCell::setDetail(const QString& detail) {
    if (detail_ != detail) {
        detail_ = detail;
        update();
    }
}

// Worked out from the current font at each call, so it follows the zoom without being stored: a 12
// point font and a share of 0.5 give 6 points, never bold.
QFont NumberCell::detailFont() const {
    QFont detail = font();
    detail.setBold(false);
    detail.setPointSizeF(font().pointSizeF() * detailShare_);
    return detail;
}

void NumberCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The last pixel at the right and the bottom is left to the window, so that cells side by
    // side stand apart.
    const QRect inner = rect().adjusted(0, 0, -services::zoomed(1), -services::zoomed(1));
    painter.fillRect(inner, toQColor(look_.back));
    if (look_.framed) {
        const int width = services::zoomed(2);
        painter.setPen(
            QPen(toQColor(look_.text), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The path lies half a pen inside, so the frame's outer side meets the coloured area's
        // edge and none of it spills into the gap between cells.
        painter.drawRect(
            QRectF(inner).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    }

    const QFont detailText = detailFont();
    const QFontMetrics numberMetrics(font());
    const QFontMetrics detailMetrics(detailText);
    // Number and detail are centred as one block. With an inner height of 40 and lines of 16 and
    // 12, the block is 28 high and starts 6 down, the detail at 22.
    const int textHeight =
        numberMetrics.height() + (detail_.isEmpty() ? 0 : detailMetrics.height());
    const QRect numberBox(inner.left(), inner.top() + (inner.height() - textHeight) / 2,
                          inner.width(), numberMetrics.height());
    // Painted after the background and frame but before the text, which would otherwise be hidden
    // under the disc.
    if (look_.ball) {
        // Inside the frame, with a pixel of the cell's colour around it.
        const double in = services::zoomed(look_.framed ? 3 : 1);
        // The shorter side sets the diameter, so the ball stays round in an oblong cell: 30 by 24
        // with a margin of 3 gives 18.
        const double across = std::min(inner.width(), inner.height()) - 2 * in;
        QRectF disc(0, 0, across, across);
        disc.moveCenter(QRectF(inner).center());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(*look_.ball));
        painter.drawEllipse(disc);
    }
    // Text is drawn with the pen, and the ball has left the painter with none.
    painter.setPen(toQColor(look_.text));
    painter.drawText(numberBox, Qt::AlignCenter, QString::number(number_));
    if (!detail_.isEmpty()) {
        painter.setFont(detailText);
        painter.drawText(
            QRect(inner.left(), numberBox.bottom() + 1, inner.width(), detailMetrics.height()),
            Qt::AlignCenter, detail_);
    }
}

}  // namespace controls
