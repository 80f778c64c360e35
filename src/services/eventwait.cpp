// processEventsUntil and processEventsFor: blocking, idle waits in the window thread's event
// dispatcher.
#include "services/eventwait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace services {

bool processEventsUntil(const std::function<bool()>& isDone,
                        std::chrono::steady_clock::time_point deadline) {
    // A single-shot timer at the deadline wakes the dispatcher when nothing else does.
    QTimer deadlineTimer;
    // Single-shot, so it can fire only once. If the wait went on after that, nothing would be left
    // to end a sleep in the dispatcher.
    deadlineTimer.setSingleShot(true);
    deadlineTimer.setTimerType(Qt::PreciseTimer);
    bool deadlinePassed = false;
    QObject::connect(&deadlineTimer, &QTimer::timeout,
                     [&deadlinePassed] { deadlinePassed = true; });
    // The cast drops part of a millisecond: with 2.7 ms left the timer runs for 2 ms.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // A deadline already behind gives a negative remainder, which becomes 0.
    deadlineTimer.start(std::max<std::chrono::milliseconds>(left, std::chrono::milliseconds(0)));

    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // isDone() is tested before the deadline, so a condition that already holds gives true even
    // when the time is up.
    while (!isDone()) {
        // Both tests are needed: the timer may fire just before the clock reaches the deadline,
        // and a long batch of events may run past it before the timer is handled.
        if (deadlinePassed || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // Handles whatever is pending, or sleeps until an event, a timer or wake() arrives.
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

namespace {
PauseRecorder* activeRecorder = nullptr;
}  // namespace

// Keeps the previous recorder for the destructor to put back, so recorders must be destroyed in
// the reverse order of their creation.
PauseRecorder::PauseRecorder() : outer_(activeRecorder) {
    activeRecorder = this;
}

PauseRecorder::~PauseRecorder() {
    activeRecorder = outer_;
}

void processEventsFor(std::chrono::nanoseconds length) {
    processEventsFor(length, [] { return false; });
}

bool processEventsFor(std::chrono::nanoseconds length, const std::function<bool()>& isDone) {
    if (activeRecorder != nullptr) {
        // Recorded before events are handled, so a pause made by one of their handlers comes later
        // in the list.
        activeRecorder->pauses_.push_back(length);
        QCoreApplication::processEvents();
        return isDone();
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(length);
    return processEventsUntil(isDone, deadline);
}

void wakeEventWait() {
    // The caller may be on another thread, so the dispatcher is looked up through the
    // application's thread. Without an application or a dispatcher the call does nothing.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (QAbstractEventDispatcher* dispatcher =
                QAbstractEventDispatcher::instance(app->thread())) {
            dispatcher->wakeUp();
        }
    }
}

}  // namespace services
