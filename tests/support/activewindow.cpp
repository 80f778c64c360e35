// showActive: show, activate, and wait for the window system to agree.
#include "activewindow.h"

#include <QtWidgets/qtestsupport_widgets.h>
#include <QApplication>
#include <QWidget>

namespace testsupport {

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

}  // namespace testsupport
