// GameTable: the sounds the device recorded, told apart by their samples.
#include "gametable.h"

#include "soundfolder.h"

namespace testsupport {

QStringList GameTable::sounds() const {
    QStringList names;
    for (const QByteArray& samples : device().written()) {
        names << SoundFolder::nameOf(samples);
    }
    return names;
}

}  // namespace testsupport
