// The modal message boxes, or their recording while a MessageRecorder is alive.
#include "controls/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace controls {

namespace {
MessageRecorder* activeRecorder = nullptr;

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
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool askYesNo(const QString& text, const QString& title) {
    if (activeRecorder != nullptr) {
        activeRecorder->shown_.append({text, title, MessageIcon::Question});
        return activeRecorder->answer_;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace controls
