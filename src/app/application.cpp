// settleApplication: the desktop entry's name and a layout direction set once, explicitly.
#include "app/application.h"

#include <QGuiApplication>

namespace app {

void settleApplication() {
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantry.Vantry"));
    // Set explicitly, the direction overrides -reverse, and Qt keeps it when a translation is
    // installed later, where it would otherwise ask the translation again.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace app
