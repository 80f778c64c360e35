// zoomAnswer: the step reached, or the end that a zoom key met.
#include "game/zoomanswer.h"

#include "services/viewzoom.h"

namespace game {

QString zoomAnswer(rules::Command command, int before, int after) {
    if (after == before && command == rules::Command::ZoomIn) {
        return after == services::kZoomSteps.back()
                   ? QStringLiteral(" Largest Zoom")
                   : QStringLiteral(" Largest Zoom For This Screen");
    }
    if (after == before && command == rules::Command::ZoomOut) {
        return QStringLiteral(" Smallest Zoom");
    }
    return QStringLiteral(" Zoom %1 %").arg(after);
}

}  // namespace game
