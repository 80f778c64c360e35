// The modal message boxes, placed over the game, or their recording while a MessageRecorder is
// alive.
#include "services/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include "services/boxplacement.h"
#include "services/viewzoom.h"

namespace services {

namespace {
MessageRecorder* activeRecorder = nullptr;

// A box that opens over its anchor. It takes its size only as it is shown, so it is placed then,
// before the window system maps it.
class PlacedBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const BoxAnchor* anchor = anchorFor(parentWidget());
        if (anchor == nullptr) {
            return;
        }
        const QRect area = anchor->boxArea();
        const QScreen* onScreen = QGuiApplication::screenAt(area.center());
        const QRect free = (onScreen != nullptr ? onScreen : screen())->availableGeometry();
        move(placeBox(frameGeometry().size(), area, free));
    }
};

// A box's text and icon at the view's zoom, as every window of the game.
void zoomBox(QMessageBox& box) {
    if (services::zoomPercent() == services::kZoomSteps.front()) {
        return;
    }
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * services::zoomFactor());
    box.setFont(font);
    // A box wraps its text beyond a width fixed in pixels, which a zoomed text reaches soon: a
    // text that fits on one line at 100 % keeps to one line.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setMinimumWidth(QFontMetrics(font).horizontalAdvance(box.text()) + 1);
    }
    if (box.icon() != QMessageBox::NoIcon) {
        const QStyle::StandardPixmap standard =
            box.icon() == QMessageBox::Critical   ? QStyle::SP_MessageBoxCritical
            : box.icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                                  : QStyle::SP_MessageBoxInformation;
        const int size = services::zoomed(
            box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box));
        // The style may have no picture of that size: the nearest one is scaled to it.
        const QPixmap icon = box.style()->standardIcon(standard, nullptr, &box).pixmap(size);
        box.setIconPixmap(icon.width() >= size ? icon
                                               : icon.scaled(size, size, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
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

MessageRecorder::MessageRecorder() : outer_(activeRecorder) {
    activeRecorder = this;
}

MessageRecorder::~MessageRecorder() {
    activeRecorder = outer_;
}

void MsgBox(const QString& text, const QString& title, MessageIcon icon) {
    if (activeRecorder != nullptr) {
        activeRecorder->shown_.append({text, title, icon});
        return;
    }
    PlacedBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    zoomBox(box);
    box.exec();
}

bool askYesNo(const QString& text, const QString& title, DefaultAnswer byDefault) {
    if (activeRecorder != nullptr) {
        activeRecorder->shown_.append({text, title, MessageIcon::Question});
        return activeRecorder->answer_;
    }
    PlacedBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
    box.setDefaultButton(byDefault == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    zoomBox(box);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace services
