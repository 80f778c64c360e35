// SoundUi: what the sound module needs from the windows: message boxes and idle waits.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace sound {

class SoundUi {
public:
    enum class Icon { None, Stop };

    virtual ~SoundUi() = default;

    // Shows a modal message with one OK button and returns once it has been closed.
    virtual void showMessage(const std::string& text, const std::string& title, Icon icon) = 0;
    // Handles pending window events, sleeping in between, until isDone() is true (returns true)
    // or the deadline has passed (returns false). isDone() is tested again after every wake().
    virtual bool processEventsUntil(const std::function<bool()>& isDone,
                                    std::chrono::steady_clock::time_point deadline) = 0;
    // Thread-safe: makes a running processEventsUntil() test isDone() again.
    virtual void wake() = 0;
    // Handles pending window events for `length`, sleeping in between: the time a sound of that
    // length takes, kept when there is no sound to wait for.
    virtual void pause(std::chrono::nanoseconds length) = 0;
};

}  // namespace sound
