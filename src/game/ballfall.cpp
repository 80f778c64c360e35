// BallFall: an accelerating pixel animation from the top of the tray to the slot.
#include "game/ballfall.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "controls/twips.h"

namespace game {

namespace {
// The distance of the longest fall: the bottom row of the tray, in twips from its top.
constexpr double kLongestFallTwips = 6120.0;
}  // namespace

BallFall::BallFall() {
    frames_.setInterval(kFrameMs);
    frames_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames_, &QTimer::timeout, [this] { showFrame(); });
}

void BallFall::start(QWidget* ball, QWidget* label) {
    finish();
    ball_ = ball;
    label_ = label;
    ballSlot_ = ball->pos();
    labelSlot_ = label->pos();
    const double fall = controls::twipsGeometry(ball).y() / kLongestFallTwips;
    durationMs_ = static_cast<int>(kLongestFallMs * std::sqrt(std::max(fall, 0.0)));
    moveTo(0.0);
    clock_.start();
    frames_.start();
}

void BallFall::showFrame() {
    const double time = durationMs_ > 0 ? static_cast<double>(clock_.elapsed()) / durationMs_ : 1.0;
    if (time >= 1.0) {
        frames_.stop();
        moveTo(1.0);
        return;
    }
    // Distance grows with the square of the time, as for a dropped body.
    moveTo(time * time);
}

void BallFall::moveTo(double progress) {
    if (ball_.isNull() || label_.isNull()) {
        return;
    }
    // From the top of the column (a ball top of 0) down to the slot.
    const int drop = static_cast<int>(std::lround(ballSlot_.y() * (1.0 - progress)));
    ball_->move(ballSlot_.x(), ballSlot_.y() - drop);
    label_->move(labelSlot_.x(), labelSlot_.y() - drop);
}

void BallFall::finish() {
    frames_.stop();
    if (!ball_.isNull()) {
        controls::restoreTwipsGeometry(ball_);
    }
    if (!label_.isNull()) {
        controls::restoreTwipsGeometry(label_);
    }
    ball_ = nullptr;
    label_ = nullptr;
}

}  // namespace game
