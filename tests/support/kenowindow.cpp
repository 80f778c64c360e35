// KenoWindow: building the main window for a test and finding its controls by name.
#include "kenowindow.h"

namespace testsupport {

KenoWindow::KenoWindow(std::vector<double> randomValues)
    : scripted_(std::move(randomValues)),
      program_(scripted_, device_, settings_.settings()),
      window_(&program_.window()) {}

KenoWindow::KenoWindow(rules::RandomSource& random)
    : program_(random, device_, settings_.settings()), window_(&program_.window()) {}

QWidget* KenoWindow::control(const QString& name) const {
    return window_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

}  // namespace testsupport
