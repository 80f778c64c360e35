// Alarm: calls a function on a thread of its own once a set moment has come.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace sound {

class Alarm {
public:
    using Clock = std::chrono::steady_clock;

    // Starts the thread; nothing rings before setAt().
    explicit Alarm(std::function<void()> ring);
    // Stops the thread, after a ring in progress has returned.
    ~Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // Rings once at `when`, at once if it has passed, instead of any moment set before.
    // Thread-safe; it only takes the alarm's own lock, never one that the ring may hold, so it may
    // be called from anywhere, an audio callback included.
    void setAt(Clock::time_point when);

private:
    void run();

    const std::function<void()> ring_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Clock::time_point> due_;
    bool quitting_ = false;
    std::thread thread_;  // last, so that it starts once everything it uses exists
};

}  // namespace sound
