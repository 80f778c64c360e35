// PlayerSettings: the player's own settings, kept between runs in vantry.conf (INI).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "rules/drawspeed.h"
#include "services/settingsfile.h"
#include "services/terminalline.h"

namespace services {

// The settings the player chooses in the game, read once when the store is made and written at
// once each time the player changes one. Only the player's choices are kept: no game and no money.
// A change writes only its own key, into what the file holds at that moment, so two copies of the
// game running at once keep each other's choices; the file is a SettingsFile, so no setting can
// write anything but a regular file or wait for anything. A file that cannot be read or written,
// or that holds nonsense, never stops the game: the store keeps the defaults (or the player's
// latest choice, which holds for the run) and says what went wrong in one line through `warn`.
class PlayerSettings {
public:
    using Warn = std::function<void(const std::string& line)>;

    // The settings folder of the user running the game, $XDG_CONFIG_HOME/vantry (by default
    // ~/.config/vantry); nothing when there is no home to put it in.
    static std::optional<std::filesystem::path> userFolder();

    // Reads <folder>/vantry.conf. No folder, or no file yet, gives the defaults without a word.
    // A file that is not text (a NUL byte in it) is replaced at the first change.
    explicit PlayerSettings(std::optional<std::filesystem::path> folder,
                            Warn warn = warnOnTerminal);
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    std::filesystem::path file() const;

    // Whether the game plays its sounds; on by default.
    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on);
    // The view's zoom in percent, one of the zoom steps; 100 by default.
    int zoomPercent() const { return zoomPercent_; }
    void setZoomPercent(int percent);
    // How fast the balls of a draw come; Normal by default.
    rules::DrawSpeed drawSpeed() const { return drawSpeed_; }
    void setDrawSpeed(rules::DrawSpeed speed);

private:
    void read();
    void readSound(const std::string& value);
    void readZoom(const std::string& value);
    void readDrawSpeed(const std::string& value);
    void write(const std::string& key, const std::string& value);
    // "<what> in "<file>": [<path at fault>: ]<reason>", each name quoted for a line.
    std::string failureLine(const std::string& what, const SettingsFailure& failure) const;

    std::optional<SettingsFile> file_;
    Warn warn_;
    bool soundOn_ = true;
    int zoomPercent_ = 100;
    rules::DrawSpeed drawSpeed_ = rules::DrawSpeed::Normal;
};

}  // namespace services
