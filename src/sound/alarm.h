// Alarm: one thread that serves its owner's deadlines, woken from any thread without a lock.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <semaphore>
#include <thread>

namespace sound {

class Alarm {
public:
    using Clock = std::chrono::steady_clock;
    // Does whatever has come due and says when it must run next: nothing when only a wake() can
    // bring more work.
    using Serve = std::function<std::optional<Clock::time_point>()>;

    // Starts the thread, which calls `serve` at every wake() and at each moment it returned,
    // whichever comes first; nothing runs before the first wake().
    explicit Alarm(Serve serve);
    // Stops the thread, after a serve() in progress has returned.
    ~Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // Makes the thread call serve() again soon. Takes no lock and never waits, so an audio
    // callback may call it: a callback that waited for a thread the machine had put aside would
    // leave the sound server without samples.
    void wake() noexcept;

private:
    void run();

    const Serve serve_;
    // Counts the wakes not yet served; a futex, so a release never blocks.
    std::counting_semaphore<> woken_{0};
    std::atomic<bool> quitting_ = false;
    std::thread thread_;  // last, so that it starts once everything it uses exists
};

}  // namespace sound
