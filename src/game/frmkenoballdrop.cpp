// FrmKeno::BallDrop: reveals one drawn ball, marks its cell, drops it into its slot with a sound,
// at the pace of the player's draw speed.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "game/ballfall.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"
#include "rules/drawspeed.h"
#include "rules/round.h"
#include "services/eventwait.h"

namespace game {

namespace {
constexpr int kDropStep = 120;
constexpr int kLabelOffset = 120;
}  // namespace

void FrmKeno::BallDrop(const std::int16_t& BallNum, std::int16_t& Hits) {
    uiState_.BallBusy = 1;
    if (BallNum >= 1 && BallNum <= rules::kDrawnBalls) {
        // The label holds a drawn number; anything else marks no cell.
        const int n = ui_.Label2[BallNum]->caption().toInt();
        switch (rules::markOfBall(state_, n)) {
            case rules::BallMark::Hit:
                paintCell(*ui_.BtnPick[n], looks::kHit);
                ++Hits;
                break;
            case rules::BallMark::Drawn:
                paintCell(*ui_.BtnPick[n], looks::kDrawn);
                break;
            case rules::BallMark::None:
                break;
        }

        const int left = BallNum % 2 == 1 ? 6300 : 6840;
        const int rest = 6120 - 600 * ((BallNum - 1) / 2);
        controls::Shape* ball = ui_.Shpcir[BallNum];
        controls::Label* number = ui_.Label2[BallNum];
        for (int t = 0; t <= rest; t += kDropStep) {
            controls::setTwipsLeft(ball, left);
            controls::setTwipsLeft(number, left + kLabelOffset);
            controls::setTwipsTop(ball, t);
            controls::setTwipsTop(number, t + kLabelOffset);
            ball->show();
            number->show();
        }

        // Normal: the ball falls while its sound plays; Fast: it rests in its slot at once and
        // the next one comes after a short wait; Instant: no wait, the twenty shown together.
        const rules::BallPace pace = rules::ballPace(drawSpeed());
        if (pace.fallShown) {
            ballFall_->start(ball, number);
        }
        if (pace.ballSound) {
            playSound("c:\\windows\\Balldrop.wav");
        } else if (pace.oneByOne) {
            services::processEventsFor(pace.silentWait);
        }
        ballFall_->finish();
    }
    uiState_.BallBusy = 0;
}

}  // namespace game
