// FrmKeno: the main window, holding the whole state of the game and its handlers.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "game/rules/money.h"

class QPushButton;

namespace controls {
class Command3D;
class Label;
class Line;
class Panel3D;
class Shape;
}  // namespace controls

namespace game {

class FrmKeno : public QWidget {
    Q_OBJECT
public:
    using Board = std::array<std::int16_t, 81>;  // index 0 unused
    using Picks = std::array<std::int16_t, 11>;  // index 0 unused

    explicit FrmKeno(QWidget* parent = nullptr);
    ~FrmKeno() override;

    // Window-level state, read and written by the handlers below.
    std::int16_t BallBusy = 0;
    std::int16_t BannerFlag = 0;
    rules::Money Money;
    Picks QuickPicks{};
    Board DrawBoard{};
    Board PickBoard{};
    rules::Money Bet;
    std::int16_t SpinCount = 0;
    rules::Money LastWin;
    std::int16_t PickCount = 0;

    // Controls, by the names and indices the handlers use. Arrays are indexed as addressed:
    // 1-based for cells, balls and pay rows (entry 0 unused), 0-based for the line arrays.
    controls::Label* lblSpin = nullptr;
    controls::Label* LblSpinCount = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnExit = nullptr;
    std::array<controls::Panel3D*, 81> BtnPick{};
    controls::Panel3D* PNLJACKPOT = nullptr;
    controls::Shape* SpTop = nullptr;
    controls::Shape* Shape1 = nullptr;
    std::array<controls::Line*, 4> Line1{};
    std::array<controls::Shape*, 21> Shpcir{};
    std::array<controls::Label*, 21> Label2{};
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
    std::array<controls::Label*, 9> lblPicksWin{};
    std::array<controls::Label*, 9> lblWinAmount{};
    controls::Command3D* Btnbetup = nullptr;
    controls::Command3D* btnbetdown = nullptr;
    controls::Command3D* btnplay = nullptr;
    std::array<controls::Line*, 8> Line2{};
    QTimer Timer1;

    // The window's load handler: the start-up state. Runs once, before the window is shown.
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void hideAndParkBalls();
};

}  // namespace game
