// PlayerSettings: three keys of an INI file's general section, over a SettingsFile.
#include "services/playersettings.h"

#include <charconv>

#include "services/inifile.h"
#include "services/quoted.h"
#include "services/quotedpath.h"
#include "services/viewzoom.h"
#include "services/xdgdirs.h"

namespace services {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "vantry.conf";
const std::string kSoundKey = "sound";
const std::string kZoomKey = "zoom";
const std::string kDrawSpeedKey = "drawspeed";

// The zoom as the file holds it: its step in plain decimal digits, nothing else.
std::optional<int> zoomStep(const std::string& value) {
    int percent = 0;
    const char* end = value.data() + value.size();
    // from_chars takes no leading blank or plus sign and ignores the locale. For "100%" it stops
    // at the percent sign, so stop differs from end and the value is refused; an empty or
    // overflowing value sets error.
    const auto [stop, error] = std::from_chars(value.data(), end, percent);
    if (error != std::errc() || stop != end || !services::isZoomStep(percent)) {
        return std::nullopt;
    }
    return percent;
}

}  // namespace

std::optional<fs::path> PlayerSettings::userFolder() {
    if (const auto config = configHome()) {
        return *config / "vantry";
    }
    return std::nullopt;
}

// read() comes last because it needs both file_ and warn_ in place: it may already report a
// problem while the object is being built.
PlayerSettings::PlayerSettings(std::optional<fs::path> folder, Warn warn) : warn_(std::move(warn)) {
    if (folder) {
        file_.emplace(std::move(*folder), kFileName);
    }
    read();
}

// Empty when the store was made without a folder.
fs::path PlayerSettings::file() const {
    return file_ ? file_->path() : fs::path();
}

void PlayerSettings::setSoundOn(bool on) {
    // Set before the write, which reports a failure but doesn't undo the choice.
    soundOn_ = on;
    write(kSoundKey, on ? "true" : "false");
}

// The percent is not checked here. It must be a zoom step, or readZoom() refuses the stored value
// at the next start.
void PlayerSettings::setZoomPercent(int percent) {
    zoomPercent_ = percent;
    write(kZoomKey, std::to_string(percent));
}

void PlayerSettings::setDrawSpeed(rules::DrawSpeed speed) {
    drawSpeed_ = speed;
    // The text written must be one that drawSpeedOf() accepts, since readDrawSpeed() parses it in
    // the next run.
    write(kDrawSpeedKey, std::string(rules::settingValue(speed)));
}

std::string PlayerSettings::failureLine(const std::string& what,
                                        const SettingsFailure& failure) const {
    std::string line = what + " in " + quotedPath(file()) + ": ";
    // The second path is added only when the failure concerns a path other than the settings file,
    // so the same name is not shown twice.
    if (failure.path != file()) {
        line += quotedPath(failure.path) + ": ";
    }
    return line + failure.reason;
}

// Runs once, from the constructor, so each early return leaves the members at their initial
// values.
void PlayerSettings::read() {
    if (!file_) {
        return;
    }
    const SettingsFile::Read read = file_->read();
    if (read.outcome == SettingsFile::Read::Outcome::Missing) {
        return;  // a first run: nothing chosen yet
    }
    if (read.outcome == SettingsFile::Read::Outcome::Failed) {
        warn_(failureLine("cannot read the settings", read.failure) + "; using the defaults");
        return;
    }
    if (!ini::isText(read.bytes)) {
        warn_("cannot understand the settings in " + quotedPath(file()) + "; using the defaults");
        return;
    }
    // Each key is read on its own, so a bad value costs only that setting. A missing key is passed
    // over silently, while "sound=" yields an empty string, which readSound() reports.
    if (const auto sound = ini::generalValue(read.bytes, kSoundKey)) {
        readSound(*sound);
    }
    if (const auto zoom = ini::generalValue(read.bytes, kZoomKey)) {
        readZoom(*zoom);
    }
    if (const auto speed = ini::generalValue(read.bytes, kDrawSpeedKey)) {
        readDrawSpeed(*speed);
    }
}

void PlayerSettings::readSound(const std::string& value) {
    // The match is exact: "True" or "1" is refused.
    if (value == "true" || value == "false") {
        soundOn_ = value == "true";
        return;
    }
    // soundOn_ is left untouched, so the state named in this message has to agree with the
    // member's initializer in the header.
    warn_("ignoring " + kSoundKey + "=" + services::quoted(value) + " in " + quotedPath(file()) +
          " (true or false); the sound is on");
}

void PlayerSettings::readZoom(const std::string& value) {
    if (const auto step = zoomStep(value)) {
        zoomPercent_ = *step;
        return;
    }
    // The 100 in this text likewise repeats the initializer of zoomPercent_; change them together.
    warn_("ignoring " + kZoomKey + "=" + services::quoted(value) + " in " + quotedPath(file()) +
          " (" + services::zoomStepList() + "); the zoom is 100");
}

void PlayerSettings::readDrawSpeed(const std::string& value) {
    if (const auto speed = rules::drawSpeedOf(value)) {
        drawSpeed_ = *speed;
        return;
    }
    warn_("ignoring " + kDrawSpeedKey + "=" + services::quoted(value) + " in " +
          quotedPath(file()) + " (" + std::string(rules::drawSpeedValueList()) +
          "); the draw speed is " + std::string(rules::settingValue(rules::DrawSpeed::Normal)));
}

void PlayerSettings::write(const std::string& key, const std::string& value) {
    if (!file_) {
        // Given at every change, not just the first, since nothing remembers that it was shown.
        warn_("cannot keep the settings: neither XDG_CONFIG_HOME nor HOME names a folder");
        return;
    }
    // A file that is not text has nothing to keep: the setting starts a new one.
    const auto failure = file_->update([&key, &value](const std::string& bytes) {
        // Works on the bytes update() hands over, not on what read() saw at the start. Setting
        // sound to false turns "sound=true" into "sound=false" and leaves a zoom line alone; from
        // an empty text it makes a [General] line followed by "sound=false".
        return ini::withGeneralValue(ini::isText(bytes) ? bytes : std::string(), key, value);
    });
    if (failure) {
        warn_(failureLine("cannot keep the settings", *failure));
    }
}

}  // namespace services
