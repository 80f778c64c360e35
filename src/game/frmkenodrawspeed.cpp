// FrmKeno's draw speed: the player's choice of how fast the balls come, kept in the settings.
#include <algorithm>

#include "game/frmkeno.h"
#include "services/playersettings.h"

namespace game {

rules::DrawSpeed FrmKeno::drawSpeed() const {
    return settings_.drawSpeed();
}

// The inverse of chooseDrawSpeed: the position of the current speed in kDrawSpeeds. A speed not in
// the table gives the table's size, an index that chooseDrawSpeed refuses.
int FrmKeno::drawSpeedChoice() const {
    const auto* found =
        std::find(rules::kDrawSpeeds.begin(), rules::kDrawSpeeds.end(), drawSpeed());
    return static_cast<int>(found - rules::kDrawSpeeds.begin());
}

void FrmKeno::chooseDrawSpeed(int choice) {
    // The range is checked before the cast below, which would turn a negative choice into a huge
    // index.
    if (!allowed(rules::Command::DrawSpeed) || choice < 0 ||
        choice >= static_cast<int>(rules::kDrawSpeeds.size())) {
        return;
    }
    const rules::DrawSpeed speed = rules::kDrawSpeeds[static_cast<std::size_t>(choice)];
    settings_.setDrawSpeed(speed);
    updateCommands();
    const std::string_view label = rules::drawSpeedLabel(speed);
    // The length is passed along because a string_view need not end in a null character.
    answerInBanner(QStringLiteral(" Draw Speed ") +
                   QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
}

}  // namespace game
