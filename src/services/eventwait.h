// Waiting inside a handler while the windows stay responsive, without keeping the processor busy.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace services {

// Processes pending window events, sleeping in between, until isDone() returns true or the
// deadline passes. isDone() is tested after every batch of events and after every wake(); the
// wait never spins: between tests it blocks in the event dispatcher.
// Returns true when isDone() ended the wait, false when the deadline did.
bool processEventsUntil(const std::function<bool()>& isDone,
                        std::chrono::steady_clock::time_point deadline);

// Handles pending window events for `length`, sleeping in between, as processEventsUntil() does
// with nothing to wait for but the time. While a PauseRecorder is alive the pause is recorded
// instead: the pending events are handled and the call returns at once.
void processEventsFor(std::chrono::nanoseconds length);
// The same, ended sooner once isDone() returns true, as processEventsUntil() tests it. A
// PauseRecorder records the whole length. Returns true when isDone() ended the wait.
bool processEventsFor(std::chrono::nanoseconds length, const std::function<bool()>& isDone);

// A clock that jumps, for tests: records every pause of processEventsFor() made while it is
// alive, so that a game played without sound can be timed without waiting for it. Recorders
// nest; the innermost one records.
class PauseRecorder {
public:
    PauseRecorder();
    ~PauseRecorder();
    PauseRecorder(const PauseRecorder&) = delete;
    PauseRecorder& operator=(const PauseRecorder&) = delete;

    const std::vector<std::chrono::nanoseconds>& pauses() const { return pauses_; }
    void clear() { pauses_.clear(); }

private:
    friend bool processEventsFor(std::chrono::nanoseconds length,
                                 const std::function<bool()>& isDone);
    std::vector<std::chrono::nanoseconds> pauses_;
    PauseRecorder* outer_;
};

// Thread-safe: wakes a processEventsUntil() running on the window thread so that it tests
// isDone() again. Called, for example, from the audio thread when a sound has been heard.
void wakeEventWait();

}  // namespace services
