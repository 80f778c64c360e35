// FrmKenoControls: every control of the main window, by the names and indices its handlers use.
#pragma once

#include <array>

#include "rules/limits.h"

class QPushButton;
class QTimer;
class QWidget;

namespace controls {
class Announcer;
class Command3D;
class Label;
class Line;
class Panel3D;
class Shape;
}  // namespace controls

namespace game {

// The controls as a form designer lays them out: created by setupUi (frmkenolayout.cpp) as
// children of the form, which owns them. Arrays are indexed as addressed: 1-based for cells,
// balls and pay rows (entry 0 unused), 0-based for the line arrays.
struct FrmKenoControls {
    controls::Label* lblSpin = nullptr;
    controls::Label* LblSpinCount = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnExit = nullptr;
    std::array<controls::Panel3D*, rules::kBoardNumbers + 1> BtnPick{};
    controls::Panel3D* PNLJACKPOT = nullptr;
    controls::Shape* SpTop = nullptr;
    controls::Shape* Shape1 = nullptr;
    std::array<controls::Line*, 4> Line1{};
    std::array<controls::Shape*, rules::kDrawnBalls + 1> Shpcir{};
    std::array<controls::Label*, rules::kDrawnBalls + 1> Label2{};
    controls::Label* LblMoney = nullptr;
    controls::Label* LblWinnings = nullptr;
    controls::Label* LblCurBet = nullptr;
    controls::Label* LblBet = nullptr;
    controls::Label* lblCurr = nullptr;
    controls::Label* Lbllastwin = nullptr;
    controls::Command3D* btnquik = nullptr;
    controls::Command3D* btnwcard = nullptr;
    controls::Label* Lblpicks = nullptr;
    controls::Label* LblPickNum = nullptr;
    controls::Label* Lblhits = nullptr;
    std::array<controls::Label*, rules::kPayRows + 1> lblPicksWin{};
    std::array<controls::Label*, rules::kPayRows + 1> lblWinAmount{};
    controls::Command3D* Btnbetup = nullptr;
    controls::Command3D* btnbetdown = nullptr;
    controls::Command3D* btnplay = nullptr;
    std::array<controls::Line*, 8> Line2{};
    QTimer* Timer1 = nullptr;
    // Of our own, beside the design's controls: the outcome of each game in words, for screen
    // readers, which the window does not show.
    controls::Announcer* outcome = nullptr;

    // Creates every control on `form` at its design position, size, colours, font and text.
    void setupUi(QWidget* form);
};

}  // namespace game
