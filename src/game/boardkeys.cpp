// BoardKeys: the roving tab stop, the arrow keys and when the focus mark shows.
#include "game/boardkeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <optional>

#include "controls/panel3d.h"
#include "rules/boardgrid.h"

namespace game {

namespace {
std::optional<rules::GridStep> gridStep(int key) {
    switch (key) {
        case Qt::Key_Left:
            return rules::GridStep::Left;
        case Qt::Key_Right:
            return rules::GridStep::Right;
        case Qt::Key_Up:
            return rules::GridStep::Up;
        case Qt::Key_Down:
            return rules::GridStep::Down;
        default:
            return std::nullopt;
    }
}
}  // namespace

BoardKeys::BoardKeys(const std::array<controls::Panel3D*, rules::kBoardNumbers + 1>& cells,
                     QObject* parent)
    : QObject(parent), cells_(cells) {
    // Only the current cell is in the tab chain; every cell takes the focus when clicked, so
    // that the keys go on from the cell the mouse last used.
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        cells_[n]->setFocusPolicy(n == current_ ? Qt::StrongFocus : Qt::ClickFocus);
        cells_[n]->installEventFilter(this);
    }
}

void BoardKeys::watchInput(QWidget* control) {
    control->installEventFilter(this);
}

int BoardKeys::numberOf(QObject* cell) const {
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (cells_[n] == cell) {
            return n;
        }
    }
    return 0;
}

void BoardKeys::makeCurrent(int number) {
    if (number == current_) {
        return;
    }
    cells_[current_]->setFocusMarkShown(false);
    cells_[current_]->setFocusPolicy(Qt::ClickFocus);
    cells_[number]->setFocusPolicy(Qt::StrongFocus);
    current_ = number;
}

void BoardKeys::showMark(bool shown) {
    keyboardInUse_ = shown;
    cells_[current_]->setFocusMarkShown(shown);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    const int number = numberOf(watched);
    if (number == 0) {
        // Another control of the window: only note which input the player uses.
        if (event->type() == QEvent::KeyPress) {
            keyboardInUse_ = true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            keyboardInUse_ = false;
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            makeCurrent(number);
            // Tab from a button, a window back in front, a button disabled under the focus: the
            // mark shows as the last input asks. A click on the cell hides it.
            showMark(keyboardInUse_ &&
                     static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
            return false;
        case QEvent::MouseButtonPress:
            showMark(false);
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            showMark(true);
            const std::optional<rules::GridStep> step = gridStep(key->key());
            if (!step || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
                return false;  // Space, Enter and Return reach the cell, which clicks
            }
            const int next = rules::stepOnBoard(number, *step);
            if (next != number) {
                makeCurrent(next);
                cells_[next]->setFocus(Qt::OtherFocusReason);
                showMark(true);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace game
