// BallFall: the picture of a ball falling into its slot, shown while its sound plays.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace game {

// The ball drop puts a ball and its number straight into their slot; this shows them falling
// there from the top of the tray instead, accelerating like a dropped ball, while the window
// processes events during the ball's sound. It only moves pixels: the controls' twips positions
// are the slot's throughout, and finish() puts the pixels back on them.
class BallFall {
public:
    BallFall();
    // Starts the fall of a ball and its label that stand in their slot now.
    void start(QWidget* ball, QWidget* label);
    // Ends the fall at once, with both controls exactly in their slot.
    void finish();

    // The longest fall, from the top of the tray to the bottom row; shorter falls take the time
    // a falling body needs, the square root of the distance. It ends early in the ball's sound.
    static constexpr int kLongestFallMs = 180;
    // Thirty frames a second. A fall is over within 180 ms, so even the longest shows six
    // positions, enough for the eye to follow; every frame repaints part of the tray, and at
    // sixty a second the falls took more processor time than all the rest of a game.
    static constexpr int kFrameMs = 33;

private:
    void showFrame();
    void moveTo(double progress);

    QTimer frames_;
    QElapsedTimer clock_;
    int durationMs_ = 0;
    QPointer<QWidget> ball_;
    QPointer<QWidget> label_;
    QPoint ballSlot_;
    QPoint labelSlot_;
};

}  // namespace game
