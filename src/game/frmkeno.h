// FrmKeno: the main window: its handlers over the game's state, what only the window keeps apart
// from the game, and its controls (FrmKenoControls).
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/frmkenocontrols.h"
#include "rules/autoplay.h"
#include "rules/commands.h"
#include "rules/drawspeed.h"
#include "rules/gamestate.h"
#include "rules/uistate.h"
#include "services/boxplacement.h"

class QScreen;

namespace records {
class RecordsStore;
}

namespace rules {
class RandomSource;
struct ButtonStates;
struct Round;
struct WinDisplay;
}  // namespace rules

namespace services {
class PlayerSettings;
}

namespace sound {
class SoundEffects;
}

namespace windows {
class AutoPlayDialog;
class SecondaryWindows;
class StatisticsWindow;
}  // namespace windows

namespace game {

class BallFall;
class GameMenus;

// The window is the menu bar over the design area, which holds every control at its design
// place; message boxes open over the design area.
class FrmKeno : public QWidget, public services::BoxAnchor {
    Q_OBJECT
public:
    // The design area, in twips; the restored window is never smaller than it and the bar above.
    static constexpr int kDesignWidth = 9615;
    static constexpr int kDesignHeight = 6810;

    // Every settled game goes into `records` once it has ended.
    FrmKeno(rules::RandomSource& random, sound::SoundEffects& sounds,
            services::PlayerSettings& settings, records::RecordsStore& records,
            QWidget* parent = nullptr);
    ~FrmKeno() override;

    // The game's state as the handlers left it; only they change it.
    const rules::GameState& state() const { return state_; }
    // What the window keeps apart from the game: a ball being revealed, the banner's next
    // message, a game under way and a press of play held meanwhile, a box open.
    const rules::UiState& uiState() const { return uiState_; }
    // The controls, by the names and indices the handlers use, for what reads them: the menu
    // bar, the tests. Only the handlers write what they show.
    const FrmKenoControls& ui() const { return ui_; }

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

    // The player's commands beyond the controls, the menu bar's items with their keys (the
    // table of commandtable.h). None does anything while rules::commandAllowed() says no: while a
    // game runs or a box waits for its answer.
    // Ctrl+M: sound off, or on again, for this run and the next ones.
    void toggleSound();
    // Ctrl+N or F2: starts over as at start-up, with fresh money and an empty card; while money
    // is left, only after the player has said yes.
    void newGame();
    // The statistics window, with the records read anew.
    void showStatistics();
    // The auto-play dialog, while the card can be played; starting it plays the card at the bet
    // game after game, each game a press of play, until the plan's count or limits, a refusal or
    // the player's stop end the run.
    void showAutoPlay();
    // A stop key, a key or a click on the board during auto play: the run ends after the game in
    // play, or at once between two games.
    void stopAutoPlay();
    // The bet at its largest, as Bet Up pressed until it stops; only while Bet Up is enabled.
    void maximumBet();
    // Ctrl+= (Ctrl++): one zoom step larger, as far as the window fits the screen; Ctrl+-: one
    // step smaller; Ctrl+0: 100 %; or a step from the view menu's list. The step is kept for the
    // next run, and the banner says which it is, or that the key can go no further.
    void zoomIn();
    void zoomOut();
    void zoomToDesignSize();
    void zoomToStep(int percent);
    // The instructions, keys and about windows, from the help menu of the bar.
    void showInstructions();
    void showKeys();
    void showAbout();

    // Shows every window of the game at `percent` (the largest zoom step not above it), or at the
    // largest step at which the window fits its screen's free area if that is smaller; `keep`
    // keeps the step for the next run.
    void showAtZoom(int percent, bool keep);
    // The zoom step the game is shown at, and whether a step fits this screen's free area.
    int zoomStep() const;
    bool zoomStepFits(int percent) const;

    // Sound on or off; `keep` keeps it for the next run.
    void setSoundOn(bool on, bool keep);
    bool soundOn() const;

    // How fast the balls of a draw come, as the settings keep it; a choice of the settings menu's
    // list (the speed's place in rules::kDrawSpeeds) is kept at once and holds from the next game.
    rules::DrawSpeed drawSpeed() const;
    int drawSpeedChoice() const;
    void chooseDrawSpeed(int choice);

    // Whether the card can be played now (auto play) and whether the bet can go up (Maximum
    // Bet): as the play and bet-up buttons are enabled.
    bool playAvailable() const;
    bool betUpAvailable() const;

    // The help menu, instructions, about, exit and keys windows beside this one.
    windows::SecondaryWindows& secondaryWindows() { return *windows_; }
    // The statistics window and the auto-play dialog, each built the first time it is asked for.
    windows::StatisticsWindow& statisticsWindow();
    windows::AutoPlayDialog& autoPlayDialog();
    // The menu bar and its actions.
    GameMenus& menus() const { return *menus_; }
    // The area every control lies in at its design place, below the menu bar.
    QWidget* designArea() const { return designArea_; }
    // The design area on the screen at the zoom: what message boxes open over.
    QRect boxArea() const override;

    // True from the start of a game to its end, sound waits included.
    bool gameRunning() const { return uiState_.gameRunning(); }
    // What holds the window for the player's commands: a game, a box.
    rules::CommandMoment commandMoment() const { return uiState_.commandMoment(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOutFrame();
    void describeForScreenReaders();
    void setUpKeyboard();
    void connectHandlers();
    void hideAndParkBalls();
    void playSound(const char* path);
    // One press of play shown, from the bet to the win: the round the rules decided.
    rules::Round playGame();
    // What a played game's end shows at a glance: the paying row and the picked balls before the
    // win is credited; the outcome in words once the game is recorded.
    void showWinAtAGlance(const rules::WinDisplay& display);
    void announceOutcome(const rules::WinDisplay& display);
    // Takes the highlight off the pay-table column's row, if a row has it.
    void clearPayRowHighlight();
    void recordGame(const rules::Round& round);
    // A raised bet shown as bet up shows it: the column rescaled first, then the bet, then the
    // buttons as `states` say.
    void showRaisedBet(const rules::ButtonStates& states);
    // The run of auto play: its games with the pauses between them, what each game's end decides
    // for the run, and its end, with the banner's word on why (none after a refusal, which stays
    // in the banner).
    void runAutoPlay(const rules::AutoPlayPlan& plan);
    void afterAutoPlayGame(const rules::Round& round);
    void endAutoPlay(std::optional<rules::AutoPlayStop> stop);
    bool inputStopsAutoPlay(QObject* watched, QEvent* event) const;
    void offerNewGame();
    void showPickCount();
    void applyButtons(const rules::ButtonStates& states);
    void startOver();
    bool allowed(rules::Command command) const;
    void updateCommands();
    void answerInBanner(const QString& answer);
    void zoomTo(rules::Command command, int percent);
    int largestZoomHere() const;
    void watchScreen(QScreen* screen);
    void applyCursor();

    FrmKenoControls ui_;
    rules::GameState state_;
    rules::UiState uiState_;
    rules::RandomSource& random_;
    sound::SoundEffects& sounds_;
    services::PlayerSettings& settings_;
    records::RecordsStore& records_;
    std::unique_ptr<BallFall> ballFall_;
    QWidget* designArea_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
    std::unique_ptr<windows::StatisticsWindow> statistics_;
    std::unique_ptr<windows::AutoPlayDialog> autoPlayDialog_;
    GameMenus* menus_ = nullptr;
    QMetaObject::Connection screenArea_;
    bool noDeviceTold_ = false;
    bool iconRequested_ = false;
};

}  // namespace game
