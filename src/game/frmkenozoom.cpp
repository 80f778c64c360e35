// FrmKeno's view size: the player's zoom steps, as far as the screen takes the window, the
// banner's answer to each, and the pointer drawn for each.
#include <QCursor>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "controls/twips.h"
#include "controls/zoom.h"
#include "game/frmkeno.h"
#include "game/gamemenus.h"
#include "game/zoomanswer.h"
#include "services/playersettings.h"
#include "services/screenpointer.h"
#include "services/viewzoom.h"

namespace game {

namespace {
// The pointer picture is 32 pixels at 100 % with its hot spot, the tip of the arrow, at (1, 1).
constexpr int kCursorPixels = 32;
}  // namespace

void FrmKeno::zoomIn() {
    zoomTo(rules::Command::ZoomIn,
           services::zoomStepAfter(services::zoomPercent(), largestZoomHere()));
}

void FrmKeno::zoomOut() {
    zoomTo(rules::Command::ZoomOut, services::zoomStepBefore(services::zoomPercent()));
}

void FrmKeno::zoomToDesignSize() {
    zoomTo(rules::Command::ActualSize, services::kZoomSteps.front());
}

void FrmKeno::zoomToStep(int percent) {
    zoomTo(rules::Command::ZoomStep, percent);
}

void FrmKeno::zoomTo(rules::Command command, int percent) {
    if (!allowed(command)) {
        return;
    }
    const int before = services::zoomPercent();
    showAtZoom(percent, true);
    answerInBanner(zoomAnswer(command, before, services::zoomPercent()));
}

void FrmKeno::showAtZoom(int percent, bool keep) {
    int step = services::kZoomSteps.front();
    for (const int candidate : services::kZoomSteps) {
        if (candidate <= percent) {
            step = candidate;
        }
    }
    step = std::min(step, largestZoomHere());
    if (step == services::zoomPercent()) {
        return;
    }
    controls::setZoom(step);
    menus_->applyZoom();
    // The window's smallest size follows the design area and the bar at once, so that a
    // restored window grows with them before it is next painted.
    layout()->activate();
    applyCursor();
    updateCommands();
    if (keep) {
        settings_.setZoomPercent(step);
    }
}

int FrmKeno::zoomStep() const {
    return services::zoomPercent();
}

bool FrmKeno::zoomStepFits(int percent) const {
    return percent <= largestZoomHere();
}

int FrmKeno::largestZoomHere() const {
    // The bar grows with the zoom as the design area does, so it counts at its height at 100 %.
    const int bar =
        static_cast<int>(std::lround(menus_->bar()->sizeHint().height() / services::zoomFactor()));
    const QSize design(controls::twipsToDesignPixels(kDesignWidth, this),
                       controls::twipsToDesignPixels(kDesignHeight, this) + bar);
    return controls::largestZoomThatFits(design, screen()->availableGeometry().size());
}

void FrmKeno::applyCursor() {
    const int pixels = kCursorPixels * services::zoomPercent() / 100;
    const int hotSpot = static_cast<int>(std::lround(services::zoomFactor()));
    const QCursor own(QPixmap(QStringLiteral(":/pictures/cursor-%1.png").arg(pixels)), hotSpot,
                      hotSpot);
    setCursor(own);
    services::setCustomPointer(own);
}

}  // namespace game
