// GameTable: the sounds the device recorded, told apart by their samples.
#include "gametable.h"

#include "soundfolder.h"

namespace testsupport {

// Names the sounds the device recorded and builds the names a game should give, so that the two
// lists compare directly. The device keeps a limited number of buffers, so after a long run
// sounds() lacks the earliest.
QStringList GameTable::sounds() const {
    QStringList names;
    for (const QByteArray& samples : device().written()) {
        names << SoundFolder::nameOf(samples);
    }
    return names;
}

QStringList gameSounds(rules::WinSound sound) {
    QStringList names(rules::kDrawnBalls, QStringLiteral("Balldrop"));
    switch (sound) {
        case rules::WinSound::Small:
            names << QStringLiteral("change");
            break;
        case rules::WinSound::Big:
            names << QStringLiteral("chunk");
            break;
        case rules::WinSound::None:
            break;
    }
    return names;
}

}  // namespace testsupport
