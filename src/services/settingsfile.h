// SettingsFile: the one file a program's settings live in, read and replaced so that nothing but a
// regular file is ever touched and no call ever waits for another program.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace services {

// Why the file could not be read or written: the path at fault (the file itself, where its link
// leads, its folder or its lock) and the reason, in words or as strerror gives it.
struct SettingsFailure {
    std::filesystem::path path;
    std::string reason;
};

// <folder>/<name>, where a symbolic link (a dotfile manager's) is followed to where it leads, as
// far as the kernel would follow links. Only a regular file is ever read or replaced there: a
// folder, FIFO, socket or device is refused before it is opened, and so is a file larger than
// kMaxBytes, which no settings file is. A write is atomic: a new file in the same folder as the
// one it replaces, renamed over it, so a reader sees the old text or the new one, never a part,
// and the old file is never opened for writing. Two programs writing at once are kept apart by a
// lock (<name>.lock in the folder) that is tried for a moment and never waited on.
class SettingsFile {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    SettingsFile(std::filesystem::path folder, std::string name);

    std::filesystem::path path() const { return folder_ / name_; }

    // What reading the file found: its bytes; nothing, when there is no file yet (nor its
    // folder); or the failure.
    struct Read {
        enum class Outcome { Missing, Bytes, Failed } outcome = Outcome::Missing;
        std::string bytes;
        SettingsFailure failure;
    };
    Read read() const;

    // Replaces the file's bytes with edit(its bytes now), "" when there is no file yet, making
    // the folder when it is missing. Returns the failure, if any; the file is then as it was.
    using Edit = std::function<std::string(const std::string& bytes)>;
    std::optional<SettingsFailure> update(const Edit& edit) const;

private:
    std::filesystem::path folder_;
    std::string name_;
};

}  // namespace services
