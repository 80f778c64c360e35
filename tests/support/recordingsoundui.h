// RecordingSoundUi: a SoundUi without windows, keeping the messages it is asked to show and the
// pauses it is asked to keep.
#pragma once

#include <string>
#include <vector>

#include "sound/soundui.h"

namespace testsupport {

class RecordingSoundUi final : public sound::SoundUi {
public:
    struct Message {
        std::string text;
        std::string title;
        Icon icon;
    };

    void showMessage(const std::string& text, const std::string& title, Icon icon) override;
    // Tests isDone() every millisecond until the deadline.
    bool processEventsUntil(const std::function<bool()>& isDone,
                            std::chrono::steady_clock::time_point deadline) override;
    void wake() override {}
    // Records the pause and returns at once: a clock that jumps.
    void pause(std::chrono::nanoseconds length) override { pauses_.push_back(length); }

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<std::chrono::nanoseconds>& pauses() const { return pauses_; }

private:
    std::vector<Message> messages_;
    std::vector<std::chrono::nanoseconds> pauses_;
};

}  // namespace testsupport
