// HangWatchdog: ends the test run, saying what it was doing, when a scope has not ended long after
// it should have: a call that blocks (in open() on a FIFO, on a lock) never returns by itself,
// and this makes such a call a failure instead of a hang.
#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testsupport {

class HangWatchdog {
public:
    explicit HangWatchdog(QString what);
    ~HangWatchdog();
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    void watch();

    QString what_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace testsupport
