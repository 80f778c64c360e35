// The modal message boxes, or their recording while a MessageRecorder is alive.
#include "controls/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>

#include "controls/zoom.h"

namespace controls {

namespace {
// The innermost living recorder, or null when boxes are really shown; each recorder's outer_ links
// to the one before it.
MessageRecorder* activeRecorder = nullptr;

// A box's text and icon at the view's zoom, as every window of the game.
void zoomBox(QMessageBox& box) {
    if (zoomPercent() == kZoomSteps.front()) {
        return;
    }
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * zoomFactor());
    box.setFont(font);
    // The icon does not grow with the font, so it is drawn again at the zoomed size; a box without
    // an icon must not gain one.
    if (box.icon() != QMessageBox::NoIcon) {
        const QStyle::StandardPixmap standard =
            box.icon() == QMessageBox::Critical   ? QStyle::SP_MessageBoxCritical
            : box.icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                                  : QStyle::SP_MessageBoxInformation;
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(box.style()->standardIcon(standard, nullptr, &box).pixmap(zoomed(size)));
    }
}

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

// Keeps the recorder active until now, so that the destructor can put it back.
MessageRecorder::MessageRecorder() : outer_(activeRecorder) {
    activeRecorder = this;
}

// Recorders must end in the reverse order of their making, as scoped objects do; otherwise
// activeRecorder could point to one already destroyed.
MessageRecorder::~MessageRecorder() {
    activeRecorder = outer_;
}

void MsgBox(const QString& text, const QString& title, MessageIcon icon) {
    if (activeRecorder != nullptr) {
        activeRecorder->shown_.append({text, title, icon});
        return;
    }
    // With no active window the parent is null and the box stands on its own.
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    // Comes after the icon is set, because zoomBox reads it from the box, and before exec(), which
    // blocks until the box closes.
    zoomBox(box);
    box.exec();
}

bool askYesNo(const QString& text, const QString& title) {
    if (activeRecorder != nullptr) {
        activeRecorder->shown_.append({text, title, MessageIcon::Question});
        return activeRecorder->answer_;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Return pressed at once answers No, so Yes takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    zoomBox(box);
    // Escape counts as No too.
    box.setEscapeButton(QMessageBox::No);
    // Only the Yes button gives true.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace controls
