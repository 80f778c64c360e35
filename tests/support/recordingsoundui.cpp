// RecordingSoundUi: messages kept in a list; the wait polls, since nothing else runs meanwhile.
#include "recordingsoundui.h"

#include <thread>

namespace testsupport {

void RecordingSoundUi::showMessage(const std::string& text, const std::string& title, Icon icon) {
    messages_.push_back({text, title, icon});
}

bool RecordingSoundUi::processEventsUntil(const std::function<bool()>& isDone,
                                          std::chrono::steady_clock::time_point deadline) {
    while (!isDone()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
