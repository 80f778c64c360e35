// BoardKeys: the board's keyboard. The 80 cells are one tab stop, and the arrow keys walk the
// 10 x 8 grid; the focused cell shows its focus mark while the keyboard is in use.
#pragma once

#include <QObject>
#include <array>

#include "rules/limits.h"

class QWidget;

namespace controls {
class Panel3D;
}

namespace game {

class BoardKeys : public QObject {
    Q_OBJECT
public:
    // `cells` are the board's cells, indexed 1 to 80 (entry 0 unused). Cell 1 holds the tab stop
    // until another cell gets the focus.
    BoardKeys(const std::array<controls::Panel3D*, rules::kBoardNumbers + 1>& cells,
              QObject* parent);

    // The number of the cell that holds the board's tab stop: the cell the focus comes back to.
    int current() const { return current_; }

    // Watches the window's other controls for keys and clicks too, so that the mark shows only
    // when the focus comes to the board by the keyboard: the focus also moves on by itself when
    // the focused button is disabled, as the play button is by its own click.
    void watchInput(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int numberOf(QObject* cell) const;
    void makeCurrent(int number);
    void showMark(bool shown);

    std::array<controls::Panel3D*, rules::kBoardNumbers + 1> cells_;
    int current_ = 1;
    // True from the last key pressed in the window to the next click of the mouse in it.
    bool keyboardInUse_ = false;
};

}  // namespace game
