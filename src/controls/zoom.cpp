// The zoom applied to every window, and the steps a screen takes.
#include "controls/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <cmath>

#include "controls/designicon.h"
#include "controls/fonts.h"
#include "controls/twips.h"
#include "services/viewzoom.h"

namespace controls {

void setZoom(int percent) {
    if (percent == services::zoomPercent()) {
        return;
    }
    services::setZoomPercent(percent);
    for (QWidget* widget : QApplication::allWidgets()) {
        applyTwips(widget);
        applyDesignFont(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            applyDesignIcon(button);
        }
        widget->update();
    }
}

int largestZoomThatFits(QSize design, QSize available) {
    int largest = services::kZoomSteps.front();
    for (const int step : services::kZoomSteps) {
        // Whole pixels as the layout rounds them; a step fits when the area lies inside.
        const auto at = [step](int length) {
            return static_cast<int>(std::lround(length * step / 100.0));
        };
        if (at(design.width()) <= available.width() && at(design.height()) <= available.height()) {
            largest = step;
        }
    }
    return largest;
}

}  // namespace controls
