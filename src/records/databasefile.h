// DatabaseFile: the records' database file as the file system holds it, looked at before SQLite
// ever opens it, and set aside when it cannot serve.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace records {

// Which file a name led to when it was looked at: a rename aside moves only that file, never one
// that another program put there meanwhile.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// What stands in the database's place and what the records do with it.
struct PlaceCheck {
    enum class Verdict {
        // Nothing yet, an empty file or a file that begins as an SQLite database does: SQLite
        // opens it.
        Open,
        // A file that cannot be the database: it cannot be opened for reading and writing, is
        // not an SQLite database or is cut short. It is set aside and a new database begins.
        SetAside,
        // Anything that is not a plain file (a folder, FIFO, socket, device or symbolic link),
        // there or in the place of the database's journals, or a folder that the records cannot
        // be written in. It is left as it is, never opened, and the records are off: a FIFO
        // would hang the open, a device or another program's file is nobody's to overwrite, and
        // a folder or a link was put there by someone who meant something by it.
        LeaveAlone,
    };
    Verdict verdict = Verdict::Open;
    // Why, for SetAside and LeaveAlone, naming the path at fault when it is not the file.
    std::string reason;
    // The file looked at, for SetAside; nothing when there was no file.
    std::optional<FileIdentity> identity;
};

class DatabaseFile {
public:
    explicit DatabaseFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& path() const { return file_; }
    // The journals SQLite keeps beside the database: <file>-wal, <file>-shm, <file>-journal.
    static constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

    // Makes the folder when it is missing (each new folder of mode 0700, as the XDG rules ask
    // for), then looks at everything in the database's place: the folder, the file, its
    // journals and the file's first bytes. Opens nothing but a regular file, and that without
    // waiting.
    PlaceCheck check() const;

    // Whether another program has the database open: SQLite's locks on the file or on its
    // shared-memory index (every connection in WAL mode holds one there). A file in use is
    // never set aside: the other program's journals would then go with the wrong file.
    bool inUse() const;

    // Renames the file, and each of its journals there is, to <file>.bad-YYYYMMDD-HHMMSS (local
    // time `when`), or with "-2", "-3", ... after it when that name is taken, so that no file is
    // ever replaced. Only when the file is still the one that was looked at (`identity`). Returns
    // the new name, or why it could not.
    struct Aside {
        std::optional<std::filesystem::path> path;
        std::string failure;
    };
    Aside setAside(const FileIdentity& identity, std::time_t when) const;

    // The file at the path now, when it is a regular file.
    std::optional<FileIdentity> identity() const;

    // The files that a store of this process has open, so that nothing here opens and closes
    // one of them meanwhile: closing any descriptor of a file drops every POSIX lock the process
    // holds on it, SQLite's own included. A file open here is used as it is, and never set
    // aside.
    static void markOpen(const FileIdentity& identity);
    static void markClosed(const FileIdentity& identity);

private:
    std::filesystem::path file_;
};

}  // namespace records
