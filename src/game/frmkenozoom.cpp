// FrmKeno's view size: the player's zoom steps, as far as the screen takes the window, and the
// pointer drawn for each.
#include <QCursor>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "controls/twips.h"
#include "controls/zoom.h"
#include "game/frmkeno.h"
#include "services/playersettings.h"
#include "services/screenpointer.h"

namespace game {

namespace {
// The pointer picture is 32 pixels at 100 % with its hot spot, the tip of the arrow, at (1, 1).
constexpr int kCursorPixels = 32;
}  // namespace

void FrmKeno::zoomIn() {
    if (!gameRunning()) {
        showAtZoom(controls::zoomStepAfter(controls::zoomPercent(), largestZoomHere()), true);
    }
}

void FrmKeno::zoomOut() {
    if (!gameRunning()) {
        showAtZoom(controls::zoomStepBefore(controls::zoomPercent()), true);
    }
}

void FrmKeno::zoomToDesignSize() {
    if (!gameRunning()) {
        showAtZoom(controls::kZoomSteps.front(), true);
    }
}

void FrmKeno::showAtZoom(int percent, bool keep) {
    int step = controls::kZoomSteps.front();
    for (const int candidate : controls::kZoomSteps) {
        if (candidate <= percent) {
            step = candidate;
        }
    }
    step = std::min(step, largestZoomHere());
    if (step == controls::zoomPercent()) {
        return;
    }
    controls::setZoom(step);
    applyCursor();
    if (keep) {
        settings_.setZoomPercent(step);
    }
}

int FrmKeno::largestZoomHere() const {
    const QSize design(controls::twipsToDesignPixels(kDesignWidth, this),
                       controls::twipsToDesignPixels(kDesignHeight, this));
    return controls::largestZoomThatFits(design, screen()->availableGeometry().size());
}

void FrmKeno::applyCursor() {
    const int pixels = kCursorPixels * controls::zoomPercent() / 100;
    const int hotSpot = static_cast<int>(std::lround(controls::zoomFactor()));
    const QCursor own(QPixmap(QStringLiteral(":/pictures/cursor-%1.png").arg(pixels)), hotSpot,
                      hotSpot);
    setCursor(own);
    services::setCustomPointer(own);
}

}  // namespace game
