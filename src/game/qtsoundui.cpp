// QtSoundUi: forwards to the message box and the event waits of the controls.
#include "game/qtsoundui.h"

#include <QString>

#include "services/eventwait.h"
#include "services/messagebox.h"

namespace game {

// Hands the sound module's requests on to the window services and keeps no state of its own. Text
// is converted from UTF-8, and every icon other than Stop is shown as no icon.
void QtSoundUi::showMessage(const std::string& text, const std::string& title, Icon icon) {
    services::MsgBox(
        QString::fromStdString(text), QString::fromStdString(title),
        icon == Icon::Stop ? services::MessageIcon::Stop : services::MessageIcon::None);
}

bool QtSoundUi::processEventsUntil(const std::function<bool()>& isDone,
                                   std::chrono::steady_clock::time_point deadline) {
    return services::processEventsUntil(isDone, deadline);
}

void QtSoundUi::wake() {
    services::wakeEventWait();
}

// Waits by processing events, not by sleeping, so window handlers can run before this returns.
void QtSoundUi::pause(std::chrono::nanoseconds length) {
    services::processEventsFor(length);
}

}  // namespace game
