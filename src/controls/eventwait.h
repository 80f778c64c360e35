// Waiting inside a handler while the windows stay responsive, without keeping the processor busy.
#pragma once

#include <chrono>
#include <functional>

namespace controls {

// Processes pending window events, sleeping in between, until isDone() returns true or the
// deadline passes. isDone() is tested after every batch of events and after every wake(); the
// wait never spins: between tests it blocks in the event dispatcher.
// Returns true when isDone() ended the wait, false when the deadline did.
bool processEventsUntil(const std::function<bool()>& isDone,
                        std::chrono::steady_clock::time_point deadline);

// Thread-safe: wakes a processEventsUntil() running on the window thread so that it tests
// isDone() again. Called, for example, from the audio thread when a sound has been heard.
void wakeEventWait();

}  // namespace controls
