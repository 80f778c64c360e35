// FrmKeno: the main window, holding the whole state of the game and its handlers; its controls
// are in FrmKenoControls.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/frmkenocontrols.h"
#include "rules/gamestate.h"

namespace rules {
class RandomSource;
struct ButtonStates;
}  // namespace rules

namespace services {
class PlayerSettings;
}

namespace sound {
class SoundEffects;
}

namespace windows {
class SecondaryWindows;
}

namespace game {

class BallFall;

class FrmKeno : public QWidget, public FrmKenoControls, private rules::GameState {
    Q_OBJECT
public:
    // The client area as designed, in twips; the restored window is never smaller.
    static constexpr int kDesignWidth = 9615;
    static constexpr int kDesignHeight = 6810;

    FrmKeno(rules::RandomSource& random, sound::SoundEffects& sounds,
            services::PlayerSettings& settings, QWidget* parent = nullptr);
    ~FrmKeno() override;

    // The game's state as the handlers left it; only they change it.
    const rules::GameState& state() const { return *this; }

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

    // The player's commands beyond the controls, on keys of the window (see setUpKeyboard).
    // Neither does anything while a game runs.
    // Ctrl+M: sound off, or on again, for this run and the next ones.
    void toggleSound();
    // Ctrl+N or F2: starts over as at start-up, with fresh money and an empty card; while money
    // is left, only after the player has said yes.
    void newGame();
    // Ctrl+= (Ctrl++): one zoom step larger, as far as the window fits the screen; Ctrl+-: one
    // step smaller; Ctrl+0: 100 %. The step is kept for the next run.
    void zoomIn();
    void zoomOut();
    void zoomToDesignSize();

    // Shows every window of the game at `percent` (the largest zoom step not above it), or at the
    // largest step at which the window fits its screen's free area if that is smaller; `keep`
    // keeps the step for the next run.
    void showAtZoom(int percent, bool keep);

    // The help menu, instructions, about and exit windows beside this one.
    windows::SecondaryWindows& secondaryWindows() { return *windows_; }

    // True from the start of a game to its end, sound waits included.
    bool gameRunning() const { return gameDepth_ > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void describeForScreenReaders();
    void setUpKeyboard();
    void connectHandlers();
    void hideAndParkBalls();
    void playSound(const char* path);
    void playGame();
    void showPickCount();
    void applyButtons(const rules::ButtonStates& states);
    void startOver();
    int largestZoomHere() const;
    void applyCursor();

    rules::RandomSource& random_;
    sound::SoundEffects& sounds_;
    services::PlayerSettings& settings_;
    std::unique_ptr<BallFall> ballFall_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
    int gameDepth_ = 0;
    bool playHeld_ = false;
    bool iconRequested_ = false;
};

}  // namespace game
