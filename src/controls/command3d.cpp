// Command3D painting: the face, a bevel that sinks while pressed, the icon left of the caption.
#include "controls/command3d.h"

#include <QPainter>

#include "controls/bevel.h"

namespace controls {

namespace {
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
constexpr int kIconGap = 4;
}  // namespace

Command3D::Command3D(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void Command3D::setForeColor(OleColor color) {
    foreColor_ = color;
    update();
}

void Command3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool sunk = isDown();
    QRect face =
        drawBevel(painter, rect().adjusted(1, 1, -1, -1), sunk ? Bevel::Inset : Bevel::Raised, 2,
                  kShadow);
    if (sunk) {
        face.translate(1, 1);
    }

    // Icon and caption are centred together, the icon on the left.
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QPixmap pixmap = icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const int iconWidth = pixmap.isNull() ? 0 : iconSize().width() + kIconGap;
    const int textWidth = std::min(metrics.horizontalAdvance(text()), face.width() - iconWidth);
    const int startX = face.left() + (face.width() - iconWidth - textWidth) / 2;
    if (!pixmap.isNull()) {
        painter.drawPixmap(startX, face.top() + (face.height() - iconSize().height()) / 2, pixmap);
    }
    const QRect textRect(startX + iconWidth, face.top(), face.right() - startX - iconWidth + 1,
                         face.height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    if (isEnabled()) {
        painter.setPen(toQColor(foreColor_));
        painter.drawText(textRect, flags, text());
    } else {
        // Greyed out as an etched caption, whatever its colour.
        painter.setPen(Qt::white);
        painter.drawText(textRect.translated(1, 1), flags, text());
        painter.setPen(kShadow);
        painter.drawText(textRect, flags, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(face.adjusted(2, 2, -3, -3));
    }
}

}  // namespace controls
