// Command3D painting: the face, a bevel that sinks while pressed, the icon left of the caption.
#include "controls/command3d.h"

#include <QKeyEvent>
#include <QPainter>

#include "controls/bevel.h"

namespace controls {

namespace {
const QColor kFace = toQColor(kSystemFace);
const QColor kShadow = toQColor(kSystemShadow);
}  // namespace

Command3D::Command3D(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void Command3D::setForeColor(OleColor color) {
    foreColor_ = color;
    update();
}

void Command3D::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Command3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    painter.setPen(toQColor(kBlack));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool sunk = isDown();
    QRect face = drawBevel(painter, rect().adjusted(1, 1, -1, -1),
                           sunk ? Bevel::Inset : Bevel::Raised, 2, kShadow);
    if (sunk) {
        face.translate(1, 1);
    }

    // The icon sits centred above the caption, so that a short button keeps its caption on one
    // line; without an icon the caption is centred on the face.
    painter.setFont(font());
    const QPixmap pixmap =
        icon().isNull() ? QPixmap()
                        : icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect textRect = face;
    if (!pixmap.isNull()) {
        const int textHeight = QFontMetrics(font()).height();
        const int top = face.top() + (face.height() - iconSize().height() - textHeight) / 2;
        painter.drawPixmap(face.left() + (face.width() - iconSize().width()) / 2, top, pixmap);
        textRect.setTop(top + iconSize().height());
        textRect.setHeight(textHeight);
    }
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (isEnabled()) {
        painter.setPen(toQColor(foreColor_));
        painter.drawText(textRect, flags, text());
    } else {
        // Greyed out as an etched caption, whatever its colour.
        painter.setPen(toQColor(kWhite));
        painter.drawText(textRect.translated(1, 1), flags, text());
        painter.setPen(kShadow);
        painter.drawText(textRect, flags, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(toQColor(kBlack), 1, Qt::DotLine));
        painter.drawRect(face.adjusted(2, 2, -3, -3));
    }
}

}  // namespace controls
