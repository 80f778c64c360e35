// HangWatchdog: a thread that waits 30 s for its scope to end, then stops the run.
#include "hangwatchdog.h"

#include <QtGlobal>
#include <chrono>

namespace testsupport {

HangWatchdog::HangWatchdog(QString what) : what_(std::move(what)), thread_([this] { watch(); }) {}

HangWatchdog::~HangWatchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    thread_.join();
}

void HangWatchdog::watch() {
    std::unique_lock lock(mutex_);
    if (!ended_.wait_for(lock, std::chrono::seconds(30), [this] { return done_; })) {
        qFatal("%s has not returned in 30 s: it blocks", qPrintable(what_));
    }
}

}  // namespace testsupport
