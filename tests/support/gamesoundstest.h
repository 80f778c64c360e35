// GameSoundsTest: the base of the game's window tests, whose games find the three tiny sounds of
// one SoundFolder for the whole run of the test class, told apart by the device's recording.
#pragma once

#include <QObject>

#include "soundfolder.h"

namespace testsupport {

class GameSoundsTest : public QObject {
    Q_OBJECT

protected:
    // The folder the games find their sounds in, for a test that spoils one of them.
    SoundFolder& sounds() { return sounds_; }

private:
    SoundFolder sounds_;
};

}  // namespace testsupport
