// Placing a box: the anchor it belongs to and its corner over the anchor's area.
#include "services/boxplacement.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace services {

const BoxAnchor* anchorFor(const QWidget* window) {
    for (const QWidget* owner = window; owner != nullptr; owner = owner->parentWidget()) {
        if (const auto* anchor = dynamic_cast<const BoxAnchor*>(owner)) {
            return anchor;
        }
    }
    if (window != nullptr) {
        return nullptr;
    }
    for (const QWidget* topLevel : QApplication::topLevelWidgets()) {
        const auto* anchor = dynamic_cast<const BoxAnchor*>(topLevel);
        if (anchor != nullptr && topLevel->isVisible()) {
            return anchor;
        }
    }
    return nullptr;
}

QPoint placeBox(QSize size, const QRect& area, const QRect& screen) {
    const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
    // The far edge first, then the near one, so that a box too large for the screen keeps its
    // title bar and its top left corner on it.
    const int x = std::max(screen.left(), std::min(centred.x(), screen.right() + 1 - size.width()));
    const int y =
        std::max(screen.top(), std::min(centred.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace services
