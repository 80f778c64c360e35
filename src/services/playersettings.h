// PlayerSettings: the player's own settings, kept between runs in vantry.conf (INI).
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace services {

// The settings the player chooses in the game, read once when the store is made and written at
// once each time the player changes one. Only the player's choices are kept: no game and no money.
// A file that cannot be read or written, or that holds nonsense, never stops the game: the store
// keeps the defaults (or the player's latest choice, which is still written whenever the file can
// be written) and says what went wrong in one line through `warn`.
class PlayerSettings {
public:
    using Warn = std::function<void(const std::string& line)>;

    // The settings folder of the user running the game, $XDG_CONFIG_HOME/vantry (by default
    // ~/.config/vantry); nothing when there is no home to put it in.
    static std::optional<std::filesystem::path> userFolder();
    // Writes the line to standard error: the one place a player starting the game from a
    // terminal sees it.
    static void warnOnTerminal(const std::string& line);

    // Reads <folder>/vantry.conf. No folder, or no file yet, gives the defaults without a word.
    explicit PlayerSettings(std::optional<std::filesystem::path> folder,
                            Warn warn = warnOnTerminal);
    ~PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    std::filesystem::path file() const;

    // Whether the game plays its sounds; on by default.
    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on);
    // The view's zoom in percent, one of the zoom steps; 100 by default.
    int zoomPercent() const { return zoomPercent_; }
    void setZoomPercent(int percent);

private:
    void read();
    void write();
    // The file's name as QSettings takes it. A folder whose name is not UTF-8 cannot be named in
    // a QString, so it is opened and named through /proc/self/fd, which is ASCII; the folder
    // stays open as long as the store.
    std::optional<QString> qtFileName();

    std::optional<std::filesystem::path> folder_;
    Warn warn_;
    int folderFd_ = -1;
    bool soundOn_ = true;
    int zoomPercent_ = 100;
};

}  // namespace services
