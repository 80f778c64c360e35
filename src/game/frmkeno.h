// FrmKeno: the main window, holding the whole state of the game and its handlers.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <cstdint>

#include "game/rules/limits.h"
#include "game/rules/money.h"

class QPushButton;

namespace controls {
class Command3D;
class Label;
class Line;
class Panel3D;
class Shape;
}  // namespace controls

namespace rules {
class RandomSource;
}

namespace sound {
class WaveSound;
}

namespace windows {
class SecondaryWindows;
}

namespace game {

class BallFall;

class FrmKeno : public QWidget {
    Q_OBJECT
public:
    using Board = std::array<std::int16_t, rules::kBoardNumbers + 1>;  // index 0 unused
    using Picks = std::array<std::int16_t, rules::kMaxPicks + 1>;  // index 0 unused

    FrmKeno(rules::RandomSource& random, sound::WaveSound& sound, QWidget* parent = nullptr);
    ~FrmKeno() override;

    // Window-level state, read and written by the handlers below.
    std::int16_t BallBusy = 0;
    std::int16_t BannerFlag = 0;
    rules::Money Money;
    Picks QuickPicks{};
    Board DrawBoard{};
    Board PickBoard{};
    rules::Money Bet;
    // Presses of the play button. Wider than the other counters so that the count shown stays
    // right however long a session lasts; a 16-bit count would turn negative after 32767.
    std::int64_t SpinCount = 0;
    rules::Money LastWin;
    std::int16_t PickCount = 0;

    // Controls, by the names and indices the handlers use. Arrays are indexed as addressed:
    // 1-based for cells, balls and pay rows (entry 0 unused), 0-based for the line arrays.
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
    QTimer Timer1;

    // The window's load handler: the start-up state. Runs once, before the window is shown.
    void Form_Load();

    // Procedures shared by the handlers.
    void DisplayPay(const std::int16_t& Count);
    void cleartable();
    void BallDrop(const std::int16_t& BallNum, std::int16_t& Hits);
    void CalcWin(const std::int16_t& Hits, const std::int16_t& Counter);

    // Event handlers.
    void BtnPick_Click(const std::int16_t& Index);
    void BtnPlay_Click();
    void BtnBetUp_Click();
    void BtnBetDown_Click();
    void Timer1_Timer();
    void BtnQuik_Click();
    void BtnWCard_Click();
    void BtnHelp_Click();
    void BtnExit_Click();

    // The help menu, instructions, about and exit windows beside this one.
    windows::SecondaryWindows& secondaryWindows() { return *windows_; }

    // True from the start of a game to its end, sound waits included.
    bool gameRunning() const { return gameDepth_ > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    void describeForScreenReaders();
    void setUpKeyboard();
    void connectHandlers();
    void hideAndParkBalls();
    void playSound(const char* path);
    void playGame();
    void showPickCount();

    rules::RandomSource& random_;
    sound::WaveSound& sound_;
    std::unique_ptr<BallFall> ballFall_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
    int gameDepth_ = 0;
    bool playHeld_ = false;
    bool iconRequested_ = false;
};

}  // namespace game
