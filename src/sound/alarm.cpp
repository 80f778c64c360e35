// Alarm: one thread that sleeps until the set moment, then rings without holding its lock.
#include "sound/alarm.h"

namespace sound {

Alarm::Alarm(std::function<void()> ring) : ring_(std::move(ring)), thread_(&Alarm::run, this) {}

Alarm::~Alarm() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Alarm::setAt(Clock::time_point when) {
    {
        const std::lock_guard lock(mutex_);
        due_ = when;
    }
    changed_.notify_all();
}

void Alarm::run() {
    std::unique_lock lock(mutex_);
    while (!quitting_) {
        if (!due_) {
            changed_.wait(lock);
        } else if (Clock::now() < *due_) {
            changed_.wait_until(lock, *due_);
        } else {
            due_.reset();
            // The ring may take locks of its own, which their holders keep while they set the
            // alarm: it runs with the alarm's lock released.
            lock.unlock();
            ring_();
            lock.lock();
        }
    }
}

}  // namespace sound
