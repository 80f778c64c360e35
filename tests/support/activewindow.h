// showActive: a window shown and made the active one, as a player's click would, so that it has a
// focus widget and takes keys and its shortcuts.
#pragma once

class QWidget;

namespace testsupport {

// True once the window is active.
bool showActive(QWidget* window);

}  // namespace testsupport
