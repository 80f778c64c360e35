// Alarm: a thread that sleeps on a semaphore until a wake or the next deadline.
#include "sound/alarm.h"

namespace sound {

Alarm::Alarm(Serve serve) : serve_(std::move(serve)), thread_(&Alarm::run, this) {}

Alarm::~Alarm() {
    quitting_ = true;
    woken_.release();
    thread_.join();
}

void Alarm::wake() noexcept {
    woken_.release();
}

void Alarm::run() {
    std::optional<Clock::time_point> next;
    while (true) {
        if (next) {
            woken_.try_acquire_until(*next);
        } else {
            woken_.acquire();
        }
        if (quitting_) {
            return;
        }
        next = serve_();
    }
}

}  // namespace sound
