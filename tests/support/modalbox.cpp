// ModalBoxWatch: a timer that finds the modal box, and one that closes a box left open.
#include "modalbox.h"

#include <QApplication>
#include <QWidget>

namespace testsupport {

ModalBoxWatch::ModalBoxWatch(std::function<void(QWidget* box)> act) : act_(std::move(act)) {
    finder_.setInterval(10);
    QObject::connect(&finder_, &QTimer::timeout, [this] {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr && box->isVisible()) {
            finder_.stop();
            seen_ = true;
            act_(box);
        }
    });
    finder_.start();
    guard_.setSingleShot(true);
    guard_.setInterval(10000);
    QObject::connect(&guard_, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    guard_.start();
}

}  // namespace testsupport
