// RecordsStore over Qt SQL's SQLite driver: one connection of its own, prepared statements, one
// transaction a write.
#include "records/recordsstore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cstring>
#include <ctime>

#include "records/gamerows.h"
#include "records/recordsschema.h"
#include "services/quotedpath.h"
#include "services/xdgdirs.h"

namespace records {

namespace fs = std::filesystem;

namespace {

// Keeps settled games in an SQLite file over one connection, and turns itself off with a reason
// when it cannot go on. Opening looks at the file, sets it aside if it cannot serve, and tries
// again; recording queues games in kept_ and writes them with their summaries in one transaction;
// statistics are read back in one transaction too. Failures travel as SqlFailure values: a busy
// database can be tried again, a damaged one is set aside, and other failures leave the file where
// it is. Once opening has been tried, a null connection_ means that the records are off.
const QString kDriver = QStringLiteral("QSQLITE");
// The largest the write-ahead log is kept once a checkpoint has emptied it.
constexpr int kJournalSizeLimit = 4 * 1024 * 1024;

// Qt replaces an existing connection when a name is used again, so each one gets a fresh number;
// the counter is atomic so that two threads cannot draw the same one.
QString connectionName() {
    static std::atomic<int> made{0};
    return QStringLiteral("vantry-records-%1").arg(++made);
}

// The path as an SQLite URI, every byte but letters, digits and "/-._~" written as %XX, so that
// the file's name reaches SQLite byte for byte, UTF-8 or not, "?" and "#" included.
QString fileUri(const fs::path& path) {
    QByteArray uri("file:");
    for (const char c : path.native()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || std::strchr("/-._~", byte) != nullptr;
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            // Padding keeps two digits for small bytes: a tab becomes %09, a space %20 and a
            // question mark %3f.
            uri += QByteArray::number(byte, 16).rightJustified(2, '0');
        }
    }
    return QString::fromLatin1(uri);
}

std::optional<SqlFailure> run(QSqlQuery& query) {
    if (!query.exec()) {
        return sqlFailure(query.lastError());
    }
    return std::nullopt;
}

SqlFailure damaged(std::string reason) {
    return {SqlFailure::Kind::Damaged, std::move(reason)};
}

// The one value of a statement such as a PRAGMA.
std::optional<SqlFailure> valueOf(const QSqlDatabase& db, const QString& statement,
                                  QVariant& value) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        return sqlFailure(query.lastError());
    }
    if (!query.next()) {
        // next() returns false both for an error and for an empty result, and only lastError()
        // tells them apart.
        return query.lastError().isValid() ? sqlFailure(query.lastError())
                                           : damaged("no answer to " + statement.toStdString());
    }
    value = query.value(0);
    return std::nullopt;
}

// What the database says it is: whose, which version, and whether it holds anything.
struct Identity {
    qint64 applicationId = 0;
    int version = 0;
    qint64 objects = 0;

    // A file with id 0, version 0 and 3 objects is neither ours nor empty, so openSqlite() refuses
    // it; with 0 objects it is new and gets the schema.
    bool ours() const { return applicationId == kApplicationId; }
    bool empty() const { return applicationId == 0 && version == 0 && objects == 0; }
};

// One statement, so that the three come from one moment: another copy of the game may be
// making the schema meanwhile.
std::optional<SqlFailure> identify(const QSqlDatabase& db, Identity& identity) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id), "
                                   "(SELECT user_version FROM pragma_user_version), "
                                   "(SELECT count(*) FROM sqlite_schema)"))) {
        return sqlFailure(query.lastError());
    }
    if (!query.next()) {
        return sqlFailure(query.lastError());
    }
    identity = {query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toLongLong()};
    return std::nullopt;
}

}  // namespace

// The statements of a store, prepared once on its connection.
struct Statements {
    explicit Statements(const QSqlDatabase& db)
        : beginWrite(db),
          beginRead(db),
          commit(db),
          rollback(db),
          insertGame(db),
          selectTotals(db),
          selectGame(db),
          writeTotals(db),
          addDrawn(db),
          selectLastGames(db),
          selectDrawn(db),
          deleteGames(db),
          deleteTotals(db),
          deleteDrawn(db) {}

    // A failure here means that the tables are not the ones this program made.
    std::optional<SqlFailure> prepare() {
        const QString games = QString::fromLatin1(kGameColumns);
        const std::pair<QSqlQuery*, QString> all[] = {
            // IMMEDIATE: the write lock is taken (or waited for) at the start, never halfway.
            {&beginWrite, QStringLiteral("BEGIN IMMEDIATE")},
            {&beginRead, QStringLiteral("BEGIN")},
            {&commit, QStringLiteral("COMMIT")},
            {&rollback, QStringLiteral("ROLLBACK")},
            {&insertGame, QStringLiteral("INSERT INTO games (ended_ms, picks, bet, drawn, hits, "
                                         "win, money_after) VALUES (?, ?, ?, ?, ?, ?, ?)")},
            {&selectTotals,
             QStringLiteral("SELECT games, staked, won, losing_run, "
                            "longest_losing_run, best_game FROM totals WHERE id = 1")},
            {&selectGame, QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(games)},
            {&writeTotals,
             QStringLiteral("INSERT OR REPLACE INTO totals (id, games, staked, won, losing_run, "
                            "longest_losing_run, best_game) VALUES (1, ?, ?, ?, ?, ?, ?)")},
            {&addDrawn, QStringLiteral("INSERT INTO drawn_counts (number, times) VALUES (?, ?) "
                                       "ON CONFLICT (number) DO UPDATE SET times = times + "
                                       "excluded.times")},
            {&selectLastGames, QStringLiteral("SELECT %1 FROM games ORDER BY id DESC LIMIT %2")
                                   .arg(games)
                                   .arg(Statistics::kLastGames)},
            {&selectDrawn, QStringLiteral("SELECT number, times FROM drawn_counts")},
            {&deleteGames, QStringLiteral("DELETE FROM games")},
            {&deleteTotals, QStringLiteral("DELETE FROM totals")},
            {&deleteDrawn, QStringLiteral("DELETE FROM drawn_counts")},
        };
        for (const auto& [query, statement] : all) {
            // Must come before prepare(). The rows are read once from first to last, so the driver
            // need not cache them.
            query->setForwardOnly(true);
            // SQLite looks up tables and columns while compiling a statement, so a schema that
            // does not fit shows here and not at the first game.
            if (!query->prepare(statement)) {
                return damaged("its tables are not the game's: " +
                               sqlFailure(query->lastError()).reason);
            }
        }
        return std::nullopt;
    }

    // Ends a transaction that failed, and passes its failure on.
    SqlFailure rolledBack(SqlFailure failure) {
        // The result is ignored on purpose: the caller needs the failure that came first, not one
        // from the clean-up.
        rollback.exec();
        return failure;
    }

    // The running totals, with the record of the best win's game.
    std::optional<SqlFailure> loadTotals(RecordTotals& totals) {
        // Cleared first, so that a missing row leaves zeros and no best win, whatever the caller
        // passed in.
        totals = {};
        if (auto failure = run(selectTotals)) {
            return failure;
        }
        if (!selectTotals.next()) {
            selectTotals.finish();
            return std::nullopt;  // no game yet
        }
        totals.games = selectTotals.value(0).toLongLong();
        totals.staked = rules::Money::fromUnits(selectTotals.value(1).toLongLong());
        totals.won = rules::Money::fromUnits(selectTotals.value(2).toLongLong());
        totals.losingRun = selectTotals.value(3).toLongLong();
        totals.longestLosingRun = selectTotals.value(4).toLongLong();
        const QVariant best = selectTotals.value(5);
        // The best win's id is copied out before this, as finish() drops the row. An unfinished
        // select would keep its read transaction open, and openSqlite() could then not switch the
        // journal mode after its probe.
        selectTotals.finish();
        if (best.isNull()) {
            return std::nullopt;
        }
        selectGame.bindValue(0, best.toLongLong());
        if (auto failure = run(selectGame)) {
            return failure;
        }
        if (selectGame.next()) {
            totals.bestWin = readGame(selectGame);
        }
        selectGame.finish();
        // Reached when the row is missing as well as when it cannot be unpacked: the totals name a
        // game that the table cannot supply, so the two disagree.
        if (!totals.bestWin) {
            return damaged("the best win's game " + best.toString().toStdString() +
                           " cannot be read");
        }
        return std::nullopt;
    }

    QSqlQuery beginWrite;
    QSqlQuery beginRead;
    QSqlQuery commit;
    QSqlQuery rollback;
    QSqlQuery insertGame;
    QSqlQuery selectTotals;
    QSqlQuery selectGame;
    QSqlQuery writeTotals;
    QSqlQuery addDrawn;
    QSqlQuery selectLastGames;
    QSqlQuery selectDrawn;
    QSqlQuery deleteGames;
    QSqlQuery deleteTotals;
    QSqlQuery deleteDrawn;
};

// A connection of its own name, removed from Qt's list with the last of its statements.
class RecordsStore::Connection {
public:
    Connection() : name_(connectionName()), db_(QSqlDatabase::addDatabase(kDriver, name_)) {}
    ~Connection() {
        // The order matters. Qt wants no query and no QSqlDatabase copy left when a connection is
        // removed, so the statements go first, then the handle is closed and emptied, and only
        // then is the name taken off the list.
        statements.reset();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase& db() { return db_; }

    // Filled by openSqlite() once the schema is in place. Code that finds connection_ set after
    // opening dereferences this without a test, which holds because open() drops the connection
    // after any failure.
    std::optional<Statements> statements;

private:
    // Declared before db_ because members are initialised in this order and db_ is made with the
    // name.
    QString name_;
    QSqlDatabase db_;
};

std::optional<fs::path> RecordsStore::userFile() {
    // Only the path is put together here; nothing is created or opened.
    if (const auto state = services::stateHome()) {
        return *state / "vantry" / "records.sqlite";
    }
    return std::nullopt;
}

RecordsStore::RecordsStore(std::optional<fs::path> file, Warn warn, Opening opening)
    : file_(file.value_or(fs::path())), warn_(std::move(warn)) {
    if (!file) {
        // Set by hand rather than through turnOff(), whose message would quote the path, which is
        // empty here.
        offReason_ = "neither XDG_STATE_HOME nor HOME names a folder";
        warn_("cannot keep records: " + offReason_ + "; records are off for this run");
        return;
    }
    if (opening == Opening::AtFirstUse) {
        // The file is not looked at until the first call of record(), statistics() or reset().
        unopened_ = true;
        return;
    }
    open();
}

void RecordsStore::openAtFirstUse() {
    if (unopened_) {
        // Cleared before the attempt, so that a failed opening is not repeated at the next call:
        // the records then stay off for the run.
        unopened_ = false;
        open();
    }
}

RecordsStore::~RecordsStore() {
    // The last chance for games that a lock held back. A database that is still busy now goes to
    // fail() like other failures, so the loss is at least warned of.
    if (connection_ && !kept_.empty()) {
        std::vector<std::int64_t> ids;
        if (auto failure = writeKept(ids)) {
            fail(*failure);
        }
    }
    close();
}

void RecordsStore::open() {
    std::string again;  // why the last try did not open the records
    // Each try looks at the place afresh, since the last one may have moved the file away. In the
    // switches below, continue starts the next try while break only leaves the switch. There is no
    // pause between tries because SQLite itself waits for locks, up to kLockWaitMs.
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        const PlaceCheck check = file_.check();
        switch (check.verdict) {
            case PlaceCheck::Verdict::LeaveAlone:
                turnOff(check.reason + ", left as it is");
                return;
            case PlaceCheck::Verdict::SetAside:
                if (!setAsideAtOpen(check.reason, check.identity)) {
                    return;
                }
                again = "the new database was set aside too";
                continue;
            case PlaceCheck::Verdict::Open:
                break;
        }
        const std::optional<SqlFailure> failure = openSqlite();
        if (!failure) {
            return;
        }
        // Drops the half-made connection, so that the file is not renamed while this store still
        // has it open.
        close();
        switch (failure->kind) {
            case SqlFailure::Kind::Busy:
                again = "locked by another program (" + failure->reason + ")";
                continue;
            case SqlFailure::Kind::Damaged:
                // The identity is asked for now, because an Open verdict is not expected to carry
                // one.
                if (!setAsideAtOpen(failure->reason, file_.identity())) {
                    return;
                }
                again = "the new database was set aside too";
                continue;
            case SqlFailure::Kind::Other:
                turnOff(failure->reason);
                return;
        }
    }
    // Reached only when every try ended in a continue; the reason is that of the last one, so
    // damage followed by a lock is reported as the lock.
    turnOff(again);
}

// Works from looking to changing: identify the database, refuse what is not the game's, make the
// schema, test the tables, and only then switch to the write-ahead log. On failure connection_ may
// be left set, and open() closes it.
std::optional<SqlFailure> RecordsStore::openSqlite() {
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        return SqlFailure{SqlFailure::Kind::Other,
                          "Qt's SQLite driver is missing (Debian's package libqt6sql6-sqlite)"};
    }
    connection_ = std::make_unique<Connection>();
    QSqlDatabase& db = connection_->db();
    db.setDatabaseName(fileUri(file_.path()));
    // Connect options count only when set before open(). The first makes SQLite read the name as a
    // URI, without which the escapes would be taken literally.
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitMs));
    if (!db.open()) {
        return sqlFailure(db.lastError());
    }
    Identity identity;
    if (auto failure = identify(db, identity)) {
        return failure;
    }
    if (!identity.ours() && !identity.empty()) {
        // Someone else's data at the game's name: nobody's to change or move.
        return SqlFailure{SqlFailure::Kind::Other, "another program's database (application id " +
                                                       std::to_string(identity.applicationId) +
                                                       ", " + std::to_string(identity.objects) +
                                                       " tables and indexes), left as it is"};
    }
    // Reported as damaged although the data may be sound, because that kind is what makes open()
    // move the file aside under a new name and begin another.
    if (identity.version > kSchemaVersion) {
        return damaged("written by a newer version of the game (schema " +
                       std::to_string(identity.version) + "; this one reads up to " +
                       std::to_string(kSchemaVersion) + ")");
    }
    // SQLite does not store these two settings in the file, so they are given to each new
    // connection. With a write-ahead log, NORMAL keeps the database consistent through a power
    // cut, though the latest commits may be lost.
    for (const QString& pragma :
         {QStringLiteral("PRAGMA synchronous = NORMAL"),
          QStringLiteral("PRAGMA journal_size_limit = %1").arg(kJournalSizeLimit)}) {
        QSqlQuery query(db);
        if (!query.exec(pragma)) {
            return sqlFailure(query.lastError());
        }
    }
    // A database already at the current version skips this block and so never asks for the write
    // lock here.
    if (identity.version < kSchemaVersion) {
        const auto rolledBack = [&db](SqlFailure failure) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return failure;
        };
        // Another copy of the game may be making the schema at this moment: the version is read
        // again under the write lock, and the schema made only when it is still missing.
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            return sqlFailure(begin.lastError());
        }
        // If two copies both read version 0, the first to get the lock makes the schema and
        // commits; the second then reads 1 here and has nothing left to make.
        if (auto failure = identify(db, identity)) {
            return rolledBack(*failure);
        }
        if (identity.version > kSchemaVersion) {
            return rolledBack(damaged("written by a newer version of the game"));
        }
        if (identity.version < kSchemaVersion) {
            // SQLite's table creation is transactional, so a step that fails halfway leaves no
            // tables behind after the rollback.
            if (auto error = migrate(db, identity.version)) {
                return rolledBack(sqlFailure(*error));
            }
        }
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT"))) {
            return rolledBack(sqlFailure(commit.lastError()));
        }
    }
    // Must wait for the schema: the statements are compiled against its tables.
    Statements& statements = connection_->statements.emplace(db);
    if (auto failure = statements.prepare()) {
        return failure;
    }
    // The figures are thrown away. The read is there to find a broken summary or best win before
    // the file is changed.
    RecordTotals probe;
    if (auto failure = statements.loadTotals(probe)) {
        return failure;
    }
    // Only now, with the file known to be the game's and sound as far as it was read, is it
    // changed to keep a write-ahead log: a file set aside keeps the bytes it had.
    QVariant journalMode;
    if (auto failure = valueOf(db, QStringLiteral("PRAGMA journal_mode = WAL"), journalMode)) {
        return failure;
    }
    // SQLite answers with the mode now in force and may keep the old one without reporting an
    // error, so the answer itself has to be compared.
    if (journalMode.toString() != QStringLiteral("wal")) {
        return SqlFailure{SqlFailure::Kind::Other, "cannot keep a write-ahead log (journal mode " +
                                                       journalMode.toString().toStdString() + ")"};
    }
    // A first read through the log maps its shared-memory index, where the connection holds its
    // lock from now on: another program then sees that the file is in use.
    if (auto failure = statements.loadTotals(probe)) {
        return failure;
    }
    // Remembered for stillInPlace(), and marked so that other code in this process does not open
    // and close the same file and drop SQLite's locks.
    openIdentity_ = file_.identity();
    if (openIdentity_) {
        DatabaseFile::markOpen(*openIdentity_);
    }
    return std::nullopt;
}

std::vector<std::int64_t> RecordsStore::record(const GameRecord& game) {
    return record(std::span<const GameRecord>(&game, 1));
}

// The ids returned can outnumber the games passed: after one game was held back by a lock,
// recording the next returns two ids, the older game's first.
std::vector<std::int64_t> RecordsStore::record(std::span<const GameRecord> games) {
    openAtFirstUse();
    for (const GameRecord& game : games) {
        // Counted before the connection is tested, so this run's figures grow even while the
        // records are off.
        thisRun_.add(game);
    }
    if (!connection_) {
        return {};
    }
    // Added at the end, behind games still waiting, so that ids rise in the order the games were
    // played.
    kept_.insert(kept_.end(), games.begin(), games.end());
    std::vector<std::int64_t> ids;
    if (auto failure = writeKept(ids)) {
        // The count rises only for busy failures, as the kind is tested first. With a limit of 3,
        // the first two locked writes in a row keep their games and the third gives up.
        if (failure->kind == SqlFailure::Kind::Busy && ++lockedTries_ < kMaxLockedTries) {
            return {};  // kept for the next game
        }
        if (failure->kind == SqlFailure::Kind::Busy) {
            failure->reason = "locked by another program for " + std::to_string(lockedTries_) +
                              " games in a row (" + failure->reason + ")";
        }
        fail(*failure);
        return {};
    }
    lockedTries_ = 0;
    // Only after the commit; clearing earlier would lose the games if the write failed.
    kept_.clear();
    return ids;
}

std::optional<SqlFailure> RecordsStore::stillInPlace() const {
    // Compares device and inode, not the name. A deleted file can still be written through an open
    // descriptor, so without this test games would go into a file that no name leads to. A missing
    // file gives no identity and differs too.
    if (file_.identity() == openIdentity_) {
        return std::nullopt;
    }
    return SqlFailure{SqlFailure::Kind::Other, "removed or replaced while the game ran"};
}

// Writes everything in kept_ or nothing. It leaves kept_ alone, for the caller to clear on
// success, and fills ids only after the commit.
std::optional<SqlFailure> RecordsStore::writeKept(std::vector<std::int64_t>& ids) {
    if (auto failure = stillInPlace()) {
        return failure;
    }
    Statements& s = *connection_->statements;
    // A failure here needs no rollback, since no transaction has begun.
    if (auto failure = run(s.beginWrite)) {
        return failure;
    }
    RecordTotals totals;
    // Read under the write lock: if two copies both read 10 games outside it, both would write 11
    // and one game would vanish from the totals.
    if (auto failure = s.loadTotals(totals)) {
        return s.rolledBack(*failure);
    }
    DrawnCounts added;
    std::vector<std::int64_t> written;
    written.reserve(kept_.size());
    for (const GameRecord& game : kept_) {
        bindGame(s.insertGame, game);
        if (auto failure = run(s.insertGame)) {
            return s.rolledBack(*failure);
        }
        GameRecord stored = game;
        // The id is set before the totals see the game, because a new best win is stored below by
        // its id.
        stored.id = s.insertGame.lastInsertId().toLongLong();
        totals.add(stored);
        // Summed over all the games first, so that each number needs one statement. A stored count
        // of 5 with 2 added here becomes 7.
        added.add(game.drawn);
        written.push_back(stored.id);
    }
    s.writeTotals.bindValue(0, static_cast<qlonglong>(totals.games));
    s.writeTotals.bindValue(1, static_cast<qlonglong>(totals.staked.units()));
    s.writeTotals.bindValue(2, static_cast<qlonglong>(totals.won.units()));
    s.writeTotals.bindValue(3, static_cast<qlonglong>(totals.losingRun));
    s.writeTotals.bindValue(4, static_cast<qlonglong>(totals.longestLosingRun));
    // An empty QVariant is bound as NULL, which loadTotals() reads back as no win yet.
    s.writeTotals.bindValue(
        5, totals.bestWin ? QVariant(static_cast<qlonglong>(totals.bestWin->id)) : QVariant());
    if (auto failure = run(s.writeTotals)) {
        return s.rolledBack(*failure);
    }
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        // Numbers not drawn get no row, as the table holds only those drawn so far.
        if (added.times(n) == 0) {
            continue;
        }
        s.addDrawn.bindValue(0, n);
        s.addDrawn.bindValue(1, static_cast<qlonglong>(added.times(n)));
        if (auto failure = run(s.addDrawn)) {
            return s.rolledBack(*failure);
        }
    }
    if (auto failure = run(s.commit)) {
        return s.rolledBack(*failure);
    }
    ids = std::move(written);
    return std::nullopt;
}

Statistics RecordsStore::statistics() {
    openAtFirstUse();
    Statistics statistics;
    statistics.thisRun = thisRun_;
    if (connection_) {
        if (auto failure = readStatistics(statistics)) {
            // The read may have stopped halfway, so the partial figures are dropped and only this
            // run's are put back.
            statistics = Statistics{};
            statistics.thisRun = thisRun_;
            if (failure->kind == SqlFailure::Kind::Busy) {
                // Being busy does not turn the records off: the connection stays and the next call
                // can succeed.
                statistics.offReason = "busy in another program: " + failure->reason;
                return statistics;
            }
            fail(*failure);
        }
    }
    // Evaluated after fail(), which closes the connection and sets offReason_, so a failed read
    // reports both correctly.
    statistics.recorded = connection_ != nullptr;
    statistics.offReason = offReason_;
    return statistics;
}

std::optional<SqlFailure> RecordsStore::readStatistics(Statistics& statistics) {
    if (auto failure = stillInPlace()) {
        return failure;
    }
    Statements& s = *connection_->statements;
    // One read transaction: the figures are of one moment, whatever another copy writes.
    if (auto failure = run(s.beginRead)) {
        return failure;
    }
    if (auto failure = s.loadTotals(statistics.allTime)) {
        return s.rolledBack(*failure);
    }
    if (auto failure = run(s.selectLastGames)) {
        return s.rolledBack(*failure);
    }
    while (s.selectLastGames.next()) {
        auto game = readGame(s.selectLastGames);
        if (!game) {
            return s.rolledBack(damaged(
                "game " + s.selectLastGames.value(0).toString().toStdString() + " cannot be read"));
        }
        statistics.lastGames.push_back(*game);
    }
    if (auto failure = run(s.selectDrawn)) {
        return s.rolledBack(*failure);
    }
    while (s.selectDrawn.next()) {
        const int n = s.selectDrawn.value(0).toInt();
        // Checked because add() uses the number as an array index without a test of its own.
        if (n < 1 || n > rules::kBoardNumbers) {
            return s.rolledBack(damaged("a count of number " + std::to_string(n)));
        }
        statistics.drawn.add(n, s.selectDrawn.value(1).toLongLong());
    }
    // Ends the read transaction. Left open, it would pin an old snapshot and keep checkpoints from
    // emptying the log.
    if (auto failure = run(s.commit)) {
        return s.rolledBack(*failure);
    }
    return std::nullopt;
}

std::optional<std::string> RecordsStore::reset() {
    openAtFirstUse();
    thisRun_ = {};
    // Games still waiting must go as well, or the next write would bring them back after the
    // reset.
    kept_.clear();
    lockedTries_ = 0;
    if (!connection_) {
        return offReason_;
    }
    Statements& s = *connection_->statements;
    std::optional<SqlFailure> failure = run(s.beginWrite);
    // The first failure makes the loop pass over the remaining steps, so a failed delete never
    // reaches the commit and the tables are emptied together or not at all.
    for (QSqlQuery* step : {&s.deleteGames, &s.deleteTotals, &s.deleteDrawn, &s.commit}) {
        if (!failure) {
            failure = run(*step);
        }
    }
    if (failure) {
        s.rollback.exec();
        if (failure->kind == SqlFailure::Kind::Busy) {
            return "the records are in use by another program (" + failure->reason + "); try again";
        }
        fail(*failure);
        return offReason_;
    }
    // Gives the emptied pages back to the file system. The records are empty either way: when
    // another program holds the lock or the disk has no room for the copy VACUUM makes, the
    // file only keeps its size until a later reset.
    QSqlQuery(connection_->db()).exec(QStringLiteral("VACUUM"));
    return std::nullopt;
}

// Gives the new path or the reason there is none, worded to follow a semicolon in the caller's
// message. Callers close their own connection first.
std::variant<fs::path, std::string> RecordsStore::trySetAside(
    const std::optional<FileIdentity>& identity) {
    if (!identity) {
        return std::string("it is gone");
    }
    if (file_.inUse()) {
        return std::string("another program has it open, so it stays where it is");
    }
    DatabaseFile::Aside aside = file_.setAside(*identity, std::time(nullptr));
    if (!aside.path) {
        return "it cannot be set aside: " + aside.failure;
    }
    return *aside.path;
}

// True means the place is free and open() may try again; false means the records have already been
// turned off.
bool RecordsStore::setAsideAtOpen(const std::string& reason,
                                  const std::optional<FileIdentity>& identity) {
    const auto aside = trySetAside(identity);
    if (const auto* whyNot = std::get_if<std::string>(&aside)) {
        turnOff(reason + "; " + *whyNot);
        return false;
    }
    warn_("records in " + services::quotedPath(file_.path()) + ": " + reason + "; set aside as " +
          services::quotedPath(std::get<fs::path>(aside)) + ", new records begin");
    return true;
}

void RecordsStore::fail(const SqlFailure& failure) {
    // Comes before everything else, as a damaged file may be renamed below. It also empties kept_,
    // so games not yet written are given up.
    close();
    if (failure.kind != SqlFailure::Kind::Damaged) {
        turnOff(failure.reason);
        return;
    }
    // Asked afresh because close() has cleared openIdentity_. Unlike at opening, no new database
    // is begun here, and the records stay off for the rest of the run.
    const auto aside = trySetAside(file_.identity());
    if (const auto* whyNot = std::get_if<std::string>(&aside)) {
        turnOff("damaged (" + failure.reason + "); " + *whyNot);
    } else {
        turnOff("damaged (" + failure.reason + "); set aside as " +
                services::quotedPath(std::get<fs::path>(aside)));
    }
}

void RecordsStore::turnOff(const std::string& reason) {
    // Harmless when the connection is already closed, as it is when fail() calls this.
    close();
    offReason_ = reason;
    warn_("cannot keep records in " + services::quotedPath(file_.path()) + ": " + reason +
          "; records are off for this run");
}

void RecordsStore::close() {
    // The connection goes before the mark: until SQLite has closed the file, this process may hold
    // locks that the mark protects.
    connection_.reset();
    if (openIdentity_) {
        DatabaseFile::markClosed(*openIdentity_);
        openIdentity_.reset();
    }
    kept_.clear();
}

}  // namespace records
