// SoundFolder: the game's three sounds as tiny wave files that tell apart which one was played.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class SoundFolder {
public:
    // Writes vantry/sounds/Balldrop.wav, change.wav and chunk.wav (16-bit mono PCM of 2, 4 and
    // 6 samples) into a directory of its own and makes it the user's data directory
    // (XDG_DATA_HOME), where the game looks for its sounds first. The earlier value comes back
    // when the folder goes.
    SoundFolder();
    ~SoundFolder();
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    // Replaces a sound ("Balldrop", "change" or "chunk") by a file that is no wave file, so that
    // loading it fails; restore() writes the sound back.
    void spoil(const QString& name);
    void restore(const QString& name);

    // Which sound these samples are, as the device received them: "Balldrop", "change",
    // "chunk", or "?" for bytes of none of them.
    static QString nameOf(const QByteArray& samples);

private:
    QString pathOf(const QString& name) const;

    QTemporaryDir directory_;
    QByteArray oldDataHome_;
    bool hadDataHome_;
};

}  // namespace testsupport
