// Command3D painting: the face, a bevel that sinks while pressed, the icon left of the caption.
#include "controls/command3d.h"

#include <QKeyEvent>
#include <QPainter>

#include "controls/bevel.h"
#include "services/viewzoom.h"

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
    const int one = services::zoomed(1);
    const QRect inside = drawFrame(painter, rect(), one, toQColor(kBlack));
    const bool sunk = isDown();
    QRect face = drawBevel(painter, inside, sunk ? Bevel::Inset : Bevel::Raised,
                           services::zoomed(2), kShadow);
    if (sunk) {
        face.translate(one, one);
    }

    // The icon sits centred above the caption, so that a short button keeps its caption on one
    // line; without an icon the caption is centred on the face.
    painter.setFont(font());
    const QSize size(services::zoomed(iconSize().width()), services::zoomed(iconSize().height()));
    const QPixmap pixmap = icon().isNull()
                               ? QPixmap()
                               : icon().pixmap(size, devicePixelRatio(),
                                               isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect textRect = face;
    if (!pixmap.isNull()) {
        const int textHeight = QFontMetrics(font()).height();
        const int top = face.top() + (face.height() - size.height() - textHeight) / 2;
        painter.drawPixmap(
            QRect(QPoint(face.left() + (face.width() - size.width()) / 2, top), size), pixmap);
        textRect.setTop(top + size.height());
        textRect.setHeight(textHeight);
    }
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (isEnabled()) {
        painter.setPen(toQColor(foreColor_));
        painter.drawText(textRect, flags, text());
    } else {
        // Greyed out as an etched caption, whatever its colour.
        painter.setPen(toQColor(kWhite));
        painter.drawText(textRect.translated(one, one), flags, text());
        painter.setPen(kShadow);
        painter.drawText(textRect, flags, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(toQColor(kBlack), one, Qt::DotLine));
        painter.drawRect(face.adjusted(services::zoomed(2), services::zoomed(2),
                                       -services::zoomed(3), -services::zoomed(3)));
    }
}

}  // namespace controls
