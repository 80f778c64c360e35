// The screen-wide mouse pointer: 0 each window's own, 11 the hourglass, 99 the custom cursor.
#pragma once

#include <QCursor>

namespace services {

enum ScreenPointerValue : int { kPointerDefault = 0, kPointerHourglass = 11, kPointerCustom = 99 };

// The cursor that value 99 shows: the main window's own cursor.
void setCustomPointer(const QCursor& cursor);
void setScreenPointer(int value);
int screenPointer();

}  // namespace services
