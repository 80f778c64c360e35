// FrmKeno's sounds: playing one, telling once a run that no sound device could be opened, and
// the player's switch that turns them off and on.
#include <QAction>

#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "game/gamemenus.h"
#include "services/playersettings.h"
#include "sound/soundeffects.h"

namespace game {

void FrmKeno::playSound(const char* path) {
    sounds_.play(path);
    // After the one box that says the device cannot be opened, the banner says that the game
    // plays on silently and how to stop trying. It waits for a banner that holds nothing, such
    // as the one of the balls' drop, rather than take the place of a win being told.
    if (!noDeviceTold_ && sounds_.deviceMissing() && ui_.PNLJACKPOT->caption().isEmpty()) {
        noDeviceTold_ = true;
        const QString key = menus_->action(rules::Command::SoundSwitch)
                                ->shortcut()
                                .toString(QKeySequence::NativeText);
        ui_.PNLJACKPOT->setCaption(QStringLiteral(" No Sound Device: %1 Turns Sound Off").arg(key));
    }
}

void FrmKeno::toggleSound() {
    if (!allowed(rules::Command::SoundSwitch)) {
        return;
    }
    setSoundOn(!sounds_.soundOn(), true);
    answerInBanner(sounds_.soundOn() ? QStringLiteral(" Sound On") : QStringLiteral(" Sound Off"));
}

void FrmKeno::setSoundOn(bool on, bool keep) {
    sounds_.setSoundOn(on);
    if (keep) {
        settings_.setSoundOn(on);
    }
    updateCommands();
}

bool FrmKeno::soundOn() const {
    return sounds_.soundOn();
}

}  // namespace game
