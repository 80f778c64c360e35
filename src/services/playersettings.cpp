// PlayerSettings: QSettings in INI format over a file that may lie anywhere, under any name.
#include "services/playersettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "controls/zoomsteps.h"
#include "services/xdgdirs.h"

namespace services {

namespace fs = std::filesystem;

namespace {

// Loads the sound and zoom choices once at construction and rewrites the whole file on each
// change. Both directions go through qtFileName, which finds a name QSettings can open even when
// the folder's bytes do not survive a QString. Reading first checks the raw bytes, then each
// value, and leaves the member's default wherever a check fails. Failures end in one call of warn_
// and an early return, so the values in memory stay usable.
constexpr const char* kFileName = "vantry.conf";
const QString kSoundKey = QStringLiteral("sound");
const QString kZoomKey = QStringLiteral("zoom");

// A settings file holds a few short lines; anything much larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::string quoted(const fs::path& path) {
    return "\"" + path.native() + "\"";
}

// Text as QSettings writes it: UTF-8 without NUL bytes, of a size a settings file has.
bool isText(const std::string& bytes) {
    if (bytes.size() > kMaxFileBytes || bytes.find('\0') != std::string::npos) {
        return false;
    }
    // The decoder does its work only when its result is converted to a QString, so the otherwise
    // unused text is needed before hasError() can tell anything.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded =
        utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !utf8.hasError();
}

}  // namespace

std::optional<fs::path> PlayerSettings::userFolder() {
    if (const auto config = configHome()) {
        return *config / "vantry";
    }
    return std::nullopt;
}

void PlayerSettings::warnOnTerminal(const std::string& line) {
    std::fprintf(stderr, "vantry: %s\n", line.c_str());
}

PlayerSettings::PlayerSettings(std::optional<fs::path> folder, Warn warn)
    : folder_(std::move(folder)), warn_(std::move(warn)) {
    // Runs after all members are initialised: it needs folder_ and warn_, and overwrites the
    // defaults only with accepted values.
    read();
}

PlayerSettings::~PlayerSettings() {
    if (folderFd_ >= 0) {
        ::close(folderFd_);
    }
}

fs::path PlayerSettings::file() const {
    return folder_ ? *folder_ / kFileName : fs::path();
}

void PlayerSettings::setSoundOn(bool on) {
    // Set before writing, so the choice holds for this run even when the file cannot be written.
    soundOn_ = on;
    write();
}

void PlayerSettings::setZoomPercent(int percent) {
    zoomPercent_ = percent;
    write();
}

std::optional<QString> PlayerSettings::qtFileName() {
    const std::string& folder = folder_->native();
    const QString decoded = QFile::decodeName(QByteArray::fromStdString(folder));
    // Bytes that are not valid in the file name encoding are replaced in decoding and come back
    // different, so an equal round trip proves that the QString names the same folder.
    if (QFile::encodeName(decoded).toStdString() == folder) {
        return decoded + QLatin1Char('/') + QLatin1String(kFileName);
    }
    if (folderFd_ < 0) {
        // O_PATH gives a handle that only names the folder, without needing permission to list it.
        // The descriptor is kept for later calls; when the open fails, errno is left for the
        // caller's warning.
        folderFd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folderFd_ < 0) {
            return std::nullopt;
        }
    }
    return QStringLiteral("/proc/self/fd/%1/%2").arg(folderFd_).arg(QLatin1String(kFileName));
}

void PlayerSettings::read() {
    std::error_code error;
    if (!folder_ || !fs::exists(file(), error)) {
        return;  // a first run: nothing chosen yet
    }
    if (!fs::is_regular_file(file(), error)) {
        warn_("cannot read the settings in " + quoted(file()) + ": not a file; using the defaults");
        return;
    }
    // QSettings would take an unreadable file for an empty one, and binary bytes for text with
    // no setting in it: both are told here.
    std::ifstream in(file(), std::ios::binary);
    if (!in) {
        warn_("cannot read the settings in " + quoted(file()) + ": " + std::strerror(errno) +
              "; using the defaults");
        return;
    }
    // One byte more than the limit is asked for: a file of exactly 65536 bytes passes, while a
    // longer one yields 65537 and is refused by isText without being read to its end.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (!isText(text)) {
        warn_("cannot understand the settings in " + quoted(file()) + "; using the defaults");
        return;
    }
    const std::optional<QString> name = qtFileName();
    if (!name) {
        warn_("cannot read the settings in " + quoted(file()) + ": " + std::strerror(errno) +
              "; using the defaults");
        return;
    }
    const QSettings settings(*name, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        warn_("cannot understand the settings in " + quoted(file()) + "; using the defaults");
        return;
    }
    if (settings.contains(kSoundKey)) {
        const QString sound = settings.value(kSoundKey).toString();
        // The text is compared exactly, so that "1" or "TRUE" is reported instead of being
        // converted to a bool without a word.
        if (sound == QLatin1String("true") || sound == QLatin1String("false")) {
            soundOn_ = sound == QLatin1String("true");
        } else {
            warn_("ignoring sound=" + sound.toStdString() + " in " + quoted(file()) +
                  " (true or false); the sound is on");
        }
    }
    if (settings.contains(kZoomKey)) {
        bool number = false;
        const QString zoom = settings.value(kZoomKey).toString();
        const int percent = zoom.toInt(&number);
        // Being a number is not enough: 110 parses, but is no zoom step and leaves the zoom at
        // 100.
        if (number && controls::isZoomStep(percent)) {
            zoomPercent_ = percent;
        } else {
            warn_("ignoring zoom=" + zoom.toStdString() + " in " + quoted(file()) +
                  " (100, 125, 150, 175, 200, 250 or 300); the zoom is 100");
        }
    }
}

void PlayerSettings::write() {
    if (!folder_) {
        warn_("cannot keep the settings: neither XDG_CONFIG_HOME nor HOME names a folder");
        return;
    }
    std::error_code error;
    // A folder that already exists is no error here. This comes before qtFileName, which may have
    // to open the folder.
    fs::create_directories(*folder_, error);
    if (error) {
        warn_("cannot keep the settings in " + quoted(*folder_) + ": " + error.message());
        return;
    }
    const std::optional<QString> name = qtFileName();
    if (!name) {
        warn_("cannot keep the settings in " + quoted(*folder_) + ": " + std::strerror(errno));
        return;
    }
    QSettings settings(*name, QSettings::IniFormat);
    // Every setting is written each time, so that a file that could not be read loses nothing
    // the game knows.
    settings.setValue(kSoundKey, soundOn_);
    settings.setValue(kZoomKey, zoomPercent_);
    // Writes the file now, so that the status below covers this write; otherwise it could wait
    // until the QSettings object is destroyed, after the check.
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        warn_("cannot keep the settings in " + quoted(file()) + ": the file cannot be written");
    }
}

}  // namespace services
