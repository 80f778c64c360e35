// SoundFolder: writing the three tiny sounds and naming the samples the device receives.
#include "soundfolder.h"

#include <QDir>
#include <QFile>
#include <array>

#include "wavbytes.h"

namespace testsupport {

namespace {

// Writes wave files of three different lengths into a temporary directory and points XDG_DATA_HOME
// there, so that bytes heard later can be traced back to a sound. One table drives writing,
// restoring and recognising, and the files and the lookup build their samples with the same
// function, so the two agree. The destructor puts the environment back as the constructor found
// it.
struct Sound {
    const char* name;
    int samples;
};
// The lengths must stay distinct: each pattern starts 1, 2, 3, 4, so only the length (4, 8 or 12
// bytes) tells the sounds apart.
constexpr std::array<Sound, 3> kSounds = {{{"Balldrop", 2}, {"change", 4}, {"chunk", 6}}};
constexpr int kBytesPerSample = 2;

// The samples of a sound: distinct lengths, and a pattern no silence trimming could shorten.
QByteArray samplesOf(const Sound& sound) {
    return testsupport::pattern(sound.samples * kBytesPerSample);
}

QByteArray waveOf(const Sound& sound) {
    using namespace testsupport;
    return riff(chunk("fmt ", formatRecord(1, 1, 8000, 16)) + chunk("data", samplesOf(sound)));
}

const Sound* find(const QString& name) {
    for (const Sound& sound : kSounds) {
        if (name == QLatin1String(sound.name)) {
            return &sound;
        }
    }
    return nullptr;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the test program rather than leaving
    // half a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

}  // namespace

// qgetenv gives an empty array for an unset variable as well as for an empty one, so the flag
// keeps the two apart for the destructor.
SoundFolder::SoundFolder()
    : oldDataHome_(qgetenv("XDG_DATA_HOME")),
      hadDataHome_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    if (!directory_.isValid() || !QDir(directory_.path()).mkpath(QStringLiteral("vantry/sounds"))) {
        qFatal("cannot make the sound folder");
    }
    for (const Sound& sound : kSounds) {
        restore(QLatin1String(sound.name));
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(directory_.path()));
}

SoundFolder::~SoundFolder() {
    if (hadDataHome_) {
        qputenv("XDG_DATA_HOME", oldDataHome_);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

QString SoundFolder::pathOf(const QString& name) const {
    return directory_.filePath(QStringLiteral("vantry/sounds/%1.wav").arg(name));
}

void SoundFolder::spoil(const QString& name) {
    writeBytes(pathOf(name), QByteArrayLiteral("not a wave file"));
}

void SoundFolder::restore(const QString& name) {
    const Sound* sound = find(name);
    if (sound == nullptr) {
        qFatal("no sound named %s", qPrintable(name));
    }
    writeBytes(pathOf(name), waveOf(*sound));
}

QString SoundFolder::nameOf(const QByteArray& samples) {
    for (const Sound& sound : kSounds) {
        if (samples == samplesOf(sound)) {
            return QLatin1String(sound.name);
        }
    }
    return QStringLiteral("?");
}

}  // namespace testsupport
