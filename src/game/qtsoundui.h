// QtSoundUi: the sound module's message boxes and idle wait, on the game's windows.
#pragma once

#include "sound/soundui.h"

namespace game {

class QtSoundUi final : public sound::SoundUi {
public:
    void showMessage(const std::string& text, const std::string& title, Icon icon) override;
    bool processEventsUntil(const std::function<bool()>& isDone,
                            std::chrono::steady_clock::time_point deadline) override;
    void wake() override;
    void pause(std::chrono::nanoseconds length) override;
};

}  // namespace game
