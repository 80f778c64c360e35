// ModalBoxWatch: acting on a real modal box from inside the wait it holds the caller in.
#pragma once

#include <QTimer>
#include <functional>

class QWidget;

namespace testsupport {

// From the moment it is made, looks for a shown modal window (a message box, a question) every
// few milliseconds, and hands the first one to `act`, which answers or closes it, so that the
// call that opened it returns. A box still open ten seconds on, `act` notwithstanding, is
// closed, so that a test that goes wrong fails instead of hanging.
class ModalBoxWatch {
public:
    explicit ModalBoxWatch(std::function<void(QWidget* box)> act);
    ModalBoxWatch(const ModalBoxWatch&) = delete;
    ModalBoxWatch& operator=(const ModalBoxWatch&) = delete;

    // Whether a box was seen and handed to `act`.
    bool seen() const { return seen_; }

private:
    std::function<void(QWidget*)> act_;
    QTimer finder_;
    QTimer guard_;
    bool seen_ = false;
};

}  // namespace testsupport
