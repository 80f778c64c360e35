// FrmKeno::BallDrop: reveals one drawn ball, marks its cell, drops it into its slot with a sound.
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "game/ballfall.h"
#include "game/celllooks.h"
#include "game/frmkeno.h"

namespace game {

namespace {
constexpr int kDropStep = 120;
constexpr int kLabelOffset = 120;
}  // namespace

void FrmKeno::BallDrop(const std::int16_t& BallNum, std::int16_t& Hits) {
    uiState_.BallBusy = 1;
    if (BallNum >= 1 && BallNum <= rules::kDrawnBalls) {
        const int n = ui_.Label2[BallNum]->caption().toInt();
        // The label holds a drawn number; anything else would index past the board.
        if (n >= 1 && n <= rules::kBoardNumbers) {
            if (state_.DrawBoard[n] == rules::DrawMark::Picked) {
                paintCell(*ui_.BtnPick[n], looks::kHit);
                ++Hits;
            }
            if (state_.DrawBoard[n] == rules::DrawMark::Drawn) {
                paintCell(*ui_.BtnPick[n], looks::kDrawn);
            }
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

        ballFall_->start(ball, number);
        playSound("c:\\windows\\Balldrop.wav");
        ballFall_->finish();
    }
    uiState_.BallBusy = 0;
}

}  // namespace game
