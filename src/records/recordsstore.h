// RecordsStore: the games of every run, kept in an SQLite database, and the statistics read from
// it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "records/databasefile.h"
#include "records/gamerecord.h"
#include "records/recordtotals.h"
#include "records/sqlfailure.h"
#include "records/statistics.h"
#include "services/terminalline.h"

namespace records {

// The store opens the database when it is made and keeps it open for the run, through its own
// connection (two stores in one process never share one). The database is in WAL mode, so that
// the statistics can be read while another copy of the game writes, and each game is one short
// transaction, written after the game has ended. A commit is on the disk once the next checkpoint
// has run (synchronous=NORMAL): a killed program loses nothing that was committed and the
// database is always consistent, while a power cut may lose the last few games.
//
// Nothing the store does waits long or stops the game:
// - Every lock is waited for at most kLockWaitMs (SQLite's busy timeout). A game that finds the
//   database locked by another program even then is kept and written with the next game, in one
//   transaction; after kMaxLockedTries games in a row that found it locked, the records are off.
//   SQLite's wait polls the lock and is not fair: six programs recording game after game with
//   no pause were seen to miss it up to ten games in a row. A player's games are seconds apart,
//   so the limit is a lock held throughout many minutes of play.
//   Opening tries kOpenTries times, since another copy may be making the database at that moment.
// - Any other failure turns the records off for the rest of the run, with one line through
//   `warn` that names the file and the reason; offReason() then says why, for the statistics
//   window. A database that is not one, is damaged or has a newer schema, found when it is
//   opened or later, is set aside (see DatabaseFile) unless another program has it open; when
//   opened, a new one then begins.
// - What is in the database's place is looked at before SQLite opens anything (DatabaseFile):
//   nothing but a regular file is opened, and a symbolic link is not followed. A file removed or
//   replaced while the game runs is noticed at the next game, which turns the records off.
class RecordsStore {
public:
    using Warn = std::function<void(const std::string& line)>;

    static constexpr int kLockWaitMs = 5;
    static constexpr int kMaxLockedTries = 100;
    static constexpr int kOpenTries = 10;

    // The records of the user running the game, $XDG_STATE_HOME/vantry/records.sqlite (by
    // default ~/.local/state/vantry/records.sqlite); nothing when there is no home to put them in.
    static std::optional<std::filesystem::path> userFile();

    // When the database is opened: at once, or at the first game recorded, the first statistics
    // read or the first reset, whichever comes first. The game opens its records at first use:
    // Qt's SQL module, its SQLite driver and the database cost start-up 1.6 MiB and a few
    // milliseconds that a player who has not played yet does not need, and the first game's end
    // takes them in its stride. A bad database is then told at that first use.
    enum class Opening { Now, AtFirstUse };

    // Opens the database at `file`, or begins it; with no file the records are off from the
    // start. Problems are told through `warn`, one line each.
    explicit RecordsStore(std::optional<std::filesystem::path> file,
                          Warn warn = services::warnOnTerminal, Opening opening = Opening::Now);
    // Writes the games still kept, if the lock can be had within its short wait, and closes the
    // database.
    ~RecordsStore();
    RecordsStore(const RecordsStore&) = delete;
    RecordsStore& operator=(const RecordsStore&) = delete;

    const std::filesystem::path& file() const { return file_.path(); }
    // Whether games are recorded; when not, why. A store opened at first use is not recording
    // until then.
    bool recording() const { return connection_ != nullptr; }
    const std::string& offReason() const { return offReason_; }

    // Records a settled game: this run's figures count it whatever happens, and the database
    // gets it in one transaction, after any game kept from before. Returns the ids of the games
    // that this call wrote, in their order; none when the game was kept or the records are off.
    std::vector<std::int64_t> record(const GameRecord& game);
    // The same for several games in one transaction, such as a batch generated for a benchmark.
    std::vector<std::int64_t> record(std::span<const GameRecord> games);

    // This run's figures and, while the records are on, those of every game recorded.
    Statistics statistics();

    // Empties the records: every table of the database, its summaries included, and this run's
    // figures. The database is emptied through its own connection and its file kept; no file is
    // ever removed. Returns why the database could not be emptied, if it could not.
    std::optional<std::string> reset();

private:
    class Connection;

    void open();
    // Opens the database now if its opening was left for the first use.
    void openAtFirstUse();
    // Opens the database that check() let through, making or updating its schema.
    std::optional<SqlFailure> openSqlite();
    // The file at the database's name is still the one that was opened: a player may remove or
    // replace it while the game runs, and SQLite, writing to its log, would not notice.
    std::optional<SqlFailure> stillInPlace() const;
    // Writes the kept games in one transaction; their ids, or the failure.
    std::optional<SqlFailure> writeKept(std::vector<std::int64_t>& ids);
    // Reads the database's figures into `statistics`.
    std::optional<SqlFailure> readStatistics(Statistics& statistics);
    // Sets the file (still the one of `identity`) aside: its new name, or why not.
    std::variant<std::filesystem::path, std::string> trySetAside(
        const std::optional<FileIdentity>& identity);
    // At the opening: sets the file aside with one line saying why (`reason`), so that a new
    // database begins, or turns the records off; whether it was set aside.
    bool setAsideAtOpen(const std::string& reason, const std::optional<FileIdentity>& identity);
    // Turns the records off after `failure`, setting the file aside when it is damaged.
    void fail(const SqlFailure& failure);
    // Turns the records off with one line saying why.
    void turnOff(const std::string& reason);
    void close();

    DatabaseFile file_;
    Warn warn_;
    std::unique_ptr<Connection> connection_;
    std::optional<FileIdentity> openIdentity_;
    std::string offReason_;
    RecordTotals thisRun_;
    std::vector<GameRecord> kept_;
    int lockedTries_ = 0;
    bool unopened_ = false;
};

}  // namespace records
