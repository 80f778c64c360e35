// FirstPaintProbe: an event filter on the window and two single-shot timers.
#include "firstpaintprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "procstats.h"

namespace bench {

namespace {
// Start-up work that follows the first frame (deferred loads, the window manager's answers)
// still counts towards the memory of a started program.
constexpr int kSettleMs = 500;
}  // namespace

FirstPaintProbe::FirstPaintProbe(QWidget* window, double origin) : origin_(origin) {
    window->installEventFilter(this);
}

double FirstPaintProbe::originFromArguments(int argc, char** argv) {
    return argc > 1 ? std::strtod(argv[1], nullptr) : monotonicSeconds();
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint) {
        seen_ = true;
        // The window's children paint and the frame is flushed within the same event; a
        // zero timer fires after all of that.
        QTimer::singleShot(0, this, &FirstPaintProbe::framePainted);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintProbe::framePainted() {
    painted_ = monotonicSeconds() - origin_;
    paintedCpu_ = cpuSeconds();
    QTimer::singleShot(kSettleMs, this, &FirstPaintProbe::report);
}

void FirstPaintProbe::report() {
    std::printf("firstpaint %.6f %.6f %lld\n", painted_, paintedCpu_,
                static_cast<long long>(peakResidentKib()));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

}  // namespace bench
