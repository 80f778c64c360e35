// QtSoundUi: forwards to the message box and the event waits of the controls.
#include "game/qtsoundui.h"

#include <QString>

#include "controls/eventwait.h"
#include "controls/messagebox.h"

namespace game {

void QtSoundUi::showMessage(const std::string& text, const std::string& title, Icon icon) {
    controls::MsgBox(
        QString::fromStdString(text), QString::fromStdString(title),
        icon == Icon::Stop ? controls::MessageIcon::Stop : controls::MessageIcon::None);
}

bool QtSoundUi::processEventsUntil(const std::function<bool()>& isDone,
                                   std::chrono::steady_clock::time_point deadline) {
    return controls::processEventsUntil(isDone, deadline);
}

void QtSoundUi::wake() {
    controls::wakeEventWait();
}

void QtSoundUi::pause(std::chrono::nanoseconds length) {
    controls::processEventsFor(length);
}

}  // namespace game
