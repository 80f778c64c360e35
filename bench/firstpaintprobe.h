// FirstPaintProbe: notices the first frame a window paints and reports when, and the memory then.
#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Watches one top-level window. Once its first paint has been handled and the frame handed to
// the display (the event round after the first paint event), prints
//   firstpaint SECONDS CPU_SECONDS PEAK_KIB
// where SECONDS counts from `origin` on the monotonic clock (the moment the process was
// started), CPU_SECONDS is the processor time the process had used by then, and PEAK_KIB is the
// peak resident memory half a second later, once start-up has settled; then ends the event loop.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* window, double origin);

    // The start moment handed over by the program that started this one, as its first argument.
    static double originFromArguments(int argc, char** argv);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void framePainted();
    void report();

    double origin_;
    double painted_ = 0;
    double paintedCpu_ = 0;
    bool seen_ = false;
};

}  // namespace bench
