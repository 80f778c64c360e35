// The screen-wide pointer as one application override cursor at most.
#include "services/screenpointer.h"

#include <QGuiApplication>

namespace services {

namespace {
// Maps each requested value onto Qt's stack of override cursors. Value 99 shows the custom cursor
// as stored at that moment, so setCustomPointer() must come first; storing another one later
// changes nothing on screen until the next setScreenPointer(99).
int currentValue = kPointerDefault;
QCursor customCursor;

void replaceOverride(const QCursor& cursor) {
    // Qt stacks override cursors, so going from 11 to 99 replaces the top entry instead of leaving
    // two.
    if (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
    }
}
}  // namespace

void setCustomPointer(const QCursor& cursor) {
    customCursor = cursor;
}

void setScreenPointer(int value) {
    currentValue = value;
    switch (value) {
        case kPointerHourglass:
            replaceOverride(QCursor(Qt::WaitCursor));
            break;
        case kPointerCustom:
            replaceOverride(customCursor);
            break;
        default:
            // Every window shows its own pointer again.
            while (QGuiApplication::overrideCursor() != nullptr) {
                QGuiApplication::restoreOverrideCursor();
            }
            break;
    }
}

int screenPointer() {
    return currentValue;
}

}  // namespace services
