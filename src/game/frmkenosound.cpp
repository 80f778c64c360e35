// FrmKeno's sounds: playing one, and the player's switch that turns them off and on.
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "services/playersettings.h"
#include "sound/soundeffects.h"

namespace game {

void FrmKeno::playSound(const char* path) {
    sounds_.play(path);
}

void FrmKeno::toggleSound() {
    if (gameRunning()) {
        return;
    }
    sounds_.setSoundOn(!sounds_.soundOn());
    settings_.setSoundOn(sounds_.soundOn());
    // The banner tells the player what the key did until its next message. A banner stopped by
    // a refused game keeps its refusal, which the player still has to act on.
    if (Timer1.isActive()) {
        PNLJACKPOT->setCaption(sounds_.soundOn() ? QStringLiteral(" Sound On")
                                                 : QStringLiteral(" Sound Off"));
        Timer1.start();
    }
}

}  // namespace game
