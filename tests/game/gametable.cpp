// GameTable: building the main window over the recording device.
#include "gametable.h"

#include "controls/fonts.h"
#include "soundfolder.h"

namespace gametest {

GameTable::GameTable(std::vector<double> randomValues)
    : scripted_(std::move(randomValues)), sound_(device_, soundUi_) {
    controls::installFontSubstitutes();
    window_ = std::make_unique<game::FrmKeno>(scripted_, sound_);
}

// The window draws from `random` alone here, so changing scripted() has no effect on it.
GameTable::GameTable(rules::RandomSource& random) : sound_(device_, soundUi_) {
    controls::installFontSubstitutes();
    window_ = std::make_unique<game::FrmKeno>(random, sound_);
}

// Members die in reverse order of declaration, so the window goes before the sound, device and
// script it was built on.
GameTable::~GameTable() = default;

QStringList GameTable::sounds() const {
    QStringList names;
    // A sound played twice is listed twice; device().clearWritten() restarts the list.
    for (const QByteArray& samples : device_.written()) {
        names << SoundFolder::nameOf(samples);
    }
    return names;
}

}  // namespace gametest
