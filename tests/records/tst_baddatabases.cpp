// Tests of the records store on everything but a sound database: files that are no database or a
// damaged one, a newer schema, another program's database, whatever else can stand in the
// database's place or its journals', folders that cannot be written, and failures while the
// store records. Each gives one line; the game goes on (no call blocks, this run's figures still
// count every game); a bad file of the game's own is set aside and a new one begins, anything
// else is left exactly as it was.
#include <QtTest>

#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "filebytes.h"
#include "foldersnapshot.h"
#include "hangwatchdog.h"
#include "linedrecords.h"
#include "rawsql.h"
#include "records/recordsschema.h"
#include "records/recordsstore.h"
#include "recordscheck.h"
#include "rulesplayer.h"
#include "seededrandom.h"
#include "specialfiles.h"

namespace fs = std::filesystem;
using records::GameRecord;
using records::RecordsStore;
using testsupport::rawSql;

namespace {

using Store = testsupport::LinedRecords;
using testsupport::fileBytes;

std::vector<GameRecord> playedGames(int count) {
    testsupport::SeededRandom random(static_cast<std::uint64_t>(count));
    testsupport::RulesPlayer player(random);
    std::vector<GameRecord> games;
    for (int i = 0; i < count; ++i) {
        games.push_back(player.playQuickCard(2 + i % 9, rules::Money::fromCents(25 * (1 + i % 20)),
                                             records::utcNow()));
    }
    return games;
}

// A database of the game's own holding `games` games, closed.
void makeRecords(const fs::path& file, int games) {
    Store store(file);
    for (const GameRecord& game : playedGames(games)) {
        store.store.record(game);
    }
}

// While it lives, file access is checked as for the user nobody, even when the test runs as root
// (the file-system user id, this thread's only): a folder of mode 0555 is then not writable.
class AsNobody {
public:
    explicit AsNobody(bool wanted) : active_(wanted && ::geteuid() == 0) {
        if (active_) {
            ::setfsgid(kNobody);
            ::setfsuid(kNobody);
        }
    }
    ~AsNobody() {
        if (active_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool active_;
};

// The names in the folder that a set-aside file takes: <file>.bad-YYYYMMDD-HHMMSS.
QStringList asideNames(const fs::path& folder) {
    QStringList names;
    const QRegularExpression aside("^records\\.sqlite\\.bad-\\d{8}-\\d{6}$");
    for (const auto& entry : fs::directory_iterator(folder)) {
        const QString name = QString::fromStdString(entry.path().filename().native());
        if (aside.match(name).hasMatch()) {
            names << name;
        }
    }
    return names;
}

}  // namespace

class TstBadDatabases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void badPlaces_data();
    void badPlaces();
    void failuresWhileRecording_data();
    void failuresWhileRecording();

private:
    // Makes what the row `place` of badPlaces puts in the database's place; says why not in
    // `skipReason` when the system does not let the test make it.
    void makePlace(const QString& place, QString& skipReason);

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path root_;
    fs::path folder_;
    fs::path file_;
};

void TstBadDatabases::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    root_ = fs::path(dir_->path().toStdString());
    folder_ = root_ / "state" / "vantry";
    file_ = folder_ / "records.sqlite";
    fs::create_directories(folder_);
}

void TstBadDatabases::cleanup() {
    for (const fs::path& folder : {root_ / "state", folder_}) {
        std::error_code error;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
    }
    dir_.reset();
}

void TstBadDatabases::badPlaces_data() {
    QTest::addColumn<QString>("place");    // what makePlace() puts there
    QTest::addColumn<bool>("asNobody");    // needs the permissions of a user other than root
    QTest::addColumn<QString>("outcome");  // "set aside", "left alone", "set aside at a game"
    QTest::addColumn<QString>("line");     // a pattern for the one line, after the file's name

    const QString aside =
        "; set aside as '.*/records\\.sqlite\\.bad-\\d{8}-\\d{6}', new records begin$";
    const QString off = ", left as it is; records are off for this run$";
    QTest::newRow("text, not SQLite") << "text" << false << "set aside"
                                      << ": not an SQLite database" + aside;
    QTest::newRow("a page of random bytes") << "random page" << false << "set aside"
                                            << ": not an SQLite database" + aside;
    QTest::newRow("six bytes") << "six bytes" << false << "set aside"
                               << ": not an SQLite database" + aside;
    QTest::newRow("a database cut short") << "cut short" << false << "set aside"
                                          << ": cut short: \\d+ bytes, of \\d+" + aside;
    QTest::newRow("a database cut inside a page") << "cut inside a page" << false << "set aside"
                                                  << ": cut short: \\d+ bytes, of \\d+" + aside;
    QTest::newRow("a newer user_version")
        << "newer" << false << "set aside"
        << ": written by a newer version of the game \\(schema 2; this one reads up to 1\\)" +
               aside;
    QTest::newRow("the game's mark without its tables")
        << "no tables" << false << "set aside"
        << ": its tables are not the game's: no such table: \\w+" + aside;
    QTest::newRow("a file that cannot be opened") << "mode 000" << true << "set aside"
                                                  << ": cannot be opened for reading and writing: "
                                                     "Permission denied" +
                                                         aside;
    QTest::newRow("a file that cannot be written") << "mode 444" << true << "set aside"
                                                   << ": cannot be opened for reading and writing: "
                                                      "Permission denied" +
                                                          aside;
    QTest::newRow("damaged inside, found at a game")
        << "damaged" << false << "set aside at a game"
        << ": damaged \\(database disk image is malformed\\); set aside as "
           "'.*/records\\.sqlite\\.bad-\\d{8}-\\d{6}'; records are off for this run$";

    QTest::newRow("another program's database")
        << "foreign tables" << false << "left alone"
        << ": another program's database \\(application id 0, 1 tables and indexes\\)" + off;
    QTest::newRow("another program's mark")
        << "foreign mark" << false << "left alone"
        << ": another program's database \\(application id 305419896, 0 tables and indexes\\)" +
               off;
    QTest::newRow("a folder") << "folder" << false << "left alone"
                              << ": a folder, not a file" + off;
    QTest::newRow("a FIFO") << "fifo" << false << "left alone"
                            << ": a FIFO, not a file" + off;
    QTest::newRow("a socket") << "socket" << false << "left alone"
                              << ": a socket, not a file" + off;
    QTest::newRow("a device") << "device" << false << "left alone"
                              << ": a device, not a file" + off;
    QTest::newRow("a link to another file") << "link to file" << false << "left alone"
                                            << ": a symbolic link, not a file" + off;
    QTest::newRow("a link to a database of the game's")
        << "link to records" << false << "left alone"
        << ": a symbolic link, not a file" + off;
    QTest::newRow("a link to nothing") << "dangling link" << false << "left alone"
                                       << ": a symbolic link, not a file" + off;
    QTest::newRow("a FIFO in the write-ahead log's place")
        << "wal fifo" << false << "left alone"
        << ": '.*/records\\.sqlite-wal': a FIFO, not a file" + off;
    QTest::newRow("a folder in the shared memory's place")
        << "shm folder" << false << "left alone"
        << ": '.*/records\\.sqlite-shm': a folder, not a file" + off;
    QTest::newRow("a link in the rollback journal's place")
        << "journal link" << false << "left alone"
        << ": '.*/records\\.sqlite-journal': a symbolic link, not a file" + off;
    QTest::newRow("a file in the folder's place") << "file as folder" << false << "left alone"
                                                  << ": '.*/vantry': not a folder" + off;
    QTest::newRow("a folder that cannot be written")
        << "folder 555" << true << "left alone"
        << ": '.*/vantry': cannot be written: Permission denied" + off;
    QTest::newRow("a folder that cannot be made") << "parent 555" << true << "left alone"
                                                  << ": '.*/vantry': Permission denied" + off;
}

void TstBadDatabases::makePlace(const QString& place, QString& skipReason) {
    const QByteArray text("These are not the records you are looking for.\n");
    if (place == "text") {
        testsupport::writeFileBytes(file_, text);
    } else if (place == "random page") {
        QByteArray page(4096, '\0');
        for (char& byte : page) {
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        }
        testsupport::writeFileBytes(file_, page);
    } else if (place == "six bytes") {
        testsupport::writeFileBytes(file_, "SQLite");
    } else if (place == "cut short" || place == "cut inside a page" || place == "damaged") {
        makeRecords(file_, 300);
        const auto size = fs::file_size(file_);
        if (place == "cut short") {
            fs::resize_file(file_, size / 2 / 4096 * 4096);
        } else if (place == "cut inside a page") {
            fs::resize_file(file_, size - 100);
        } else {
            // The last page, a leaf of the games where the next game goes, overwritten.
            std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(size - 4096));
            const QByteArray garbage(4096, '\x5a');
            out.write(garbage.constData(), garbage.size());
        }
    } else if (place == "newer") {
        makeRecords(file_, 5);
        QCOMPARE(rawSql(file_, {"PRAGMA user_version = 2"}).error, QString());
    } else if (place == "no tables") {
        QCOMPARE(rawSql(file_, {QString("PRAGMA application_id = %1").arg(records::kApplicationId),
                                "PRAGMA user_version = 1"})
                     .error,
                 QString());
    } else if (place == "mode 000" || place == "mode 444") {
        makeRecords(file_, 5);
        fs::permissions(file_, place == "mode 000" ? fs::perms::none
                                                   : fs::perms::owner_read | fs::perms::group_read |
                                                         fs::perms::others_read);
    } else if (place == "foreign tables") {
        QCOMPARE(rawSql(file_, {"CREATE TABLE bookmarks (url TEXT)",
                                "INSERT INTO bookmarks VALUES ('https://example.org')"})
                     .error,
                 QString());
    } else if (place == "foreign mark") {
        QCOMPARE(rawSql(file_, {"PRAGMA application_id = 305419896"}).error, QString());
    } else if (place == "folder") {
        fs::create_directory(file_);
        testsupport::writeFileBytes(file_ / "inside", text);
    } else if (place == "fifo") {
        QCOMPARE(::mkfifo(file_.c_str(), 0666), 0);
    } else if (place == "socket") {
        QCOMPARE(testsupport::makeSocket(file_), QString());
    } else if (place == "device") {
        skipReason = testsupport::makeZeroDevice(file_);
    } else if (place == "link to file") {
        testsupport::writeFileBytes(root_ / "notes.txt", text);
        fs::create_symlink(root_ / "notes.txt", file_);
    } else if (place == "link to records") {
        makeRecords(root_ / "elsewhere.sqlite", 5);
        fs::create_symlink("../../elsewhere.sqlite", file_);
    } else if (place == "dangling link") {
        fs::create_symlink(root_ / "nothing.sqlite", file_);
    } else if (place == "wal fifo") {
        makeRecords(file_, 5);
        QCOMPARE(::mkfifo((file_.native() + "-wal").c_str(), 0666), 0);
    } else if (place == "shm folder") {
        fs::create_directory(file_.native() + "-shm");
    } else if (place == "journal link") {
        makeRecords(file_, 5);
        fs::create_symlink(root_ / "notes.txt", file_.native() + "-journal");
    } else if (place == "file as folder") {
        fs::remove(folder_);
        testsupport::writeFileBytes(folder_, text);
    } else if (place == "folder 555") {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    } else if (place == "parent 555") {
        fs::remove(folder_);
        fs::permissions(root_ / "state", fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    }
}

// Whatever stands in the database's place, making the store and playing three games through it
// returns (a watchdog fails the test if a call blocks) with exactly one line, and this run's
// figures count the three games. A bad file of the game's own is found, its bytes unchanged,
// under a name of its own, and a new database holds the games; anything else is left exactly as
// it was, and the records are off.
void TstBadDatabases::badPlaces() {
    QFETCH(QString, place);
    QFETCH(bool, asNobody);
    QFETCH(QString, outcome);
    QFETCH(QString, line);

    QString skipReason;
    makePlace(place, skipReason);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (!skipReason.isEmpty()) {
        QSKIP(qPrintable(skipReason));
    }
    if (asNobody) {
        // Everyone may go through and write in the test's folders; only the row's own mode keeps
        // nobody out.
        fs::permissions(root_, fs::perms::all);
        if (place != "parent 555") {
            fs::permissions(root_ / "state", fs::perms::all);
            if (place != "folder 555") {
                fs::permissions(folder_, fs::perms::all);
            }
        }
    }
    const bool wasFile = fs::is_regular_file(fs::symlink_status(file_));
    const QByteArray bytesBefore = wasFile ? fileBytes(file_) : QByteArray();
    const testsupport::FolderSnapshot before = testsupport::snapshot(root_);
    const std::vector<GameRecord> games = playedGames(3);

    QStringList openLines;
    QStringList lines;
    bool recordingAtOpen = false;
    bool recordingAtEnd = false;
    records::Statistics statistics;
    std::optional<std::string> resetFailure;
    {
        const testsupport::HangWatchdog watchdog("a store over \"" + place + "\"");
        const AsNobody nobody(asNobody);
        Store store(file_);
        recordingAtOpen = store.store.recording();
        openLines = store.warnings;
        for (const GameRecord& game : games) {
            store.store.record(game);
        }
        recordingAtEnd = store.store.recording();
        statistics = store.store.statistics();
        if (!recordingAtEnd) {
            resetFailure = store.store.reset();
        }
        lines = store.warnings;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QRegularExpression(line)), qPrintable(lines[0]));
    QCOMPARE(statistics.thisRun.games, qint64(games.size()));

    const QStringList changed = testsupport::changedPaths(before, testsupport::snapshot(root_));
    const QString inFolder = QString::fromStdString(folder_.lexically_relative(root_).native());
    if (outcome == "left alone") {
        QVERIFY(!recordingAtOpen);
        QVERIFY(!statistics.recorded);
        QVERIFY(!statistics.offReason.empty());
        QVERIFY(resetFailure && *resetFailure == statistics.offReason);
        QVERIFY2(lines[0].contains(QString::fromStdString(statistics.offReason)),
                 qPrintable(lines[0]));
        QCOMPARE(changed, QStringList());
        return;
    }
    QVERIFY(recordingAtOpen);
    QCOMPARE(openLines.size(), outcome == "set aside" ? 1 : 0);
    QCOMPARE(recordingAtEnd, outcome == "set aside");
    const QStringList asides = asideNames(folder_);
    QCOMPARE(asides.size(), 1);
    QCOMPARE(fileBytes(folder_ / asides[0].toStdString()), bytesBefore);
    for (const QString& path : changed) {
        QVERIFY2(path.startsWith(inFolder + "/records.sqlite"), qPrintable(path + " changed"));
    }
    if (outcome == "set aside") {
        QVERIFY(statistics.recorded);
        QCOMPARE(statistics.allTime.games, qint64(games.size()));
        const auto check = testsupport::checkRecords(file_);
        QCOMPARE(check.integrity, QString("ok"));
        QCOMPARE(check.ids, (QList<qint64>{1, 2, 3}));
        QCOMPARE(check.disagreement, QString());
    } else {
        QVERIFY(!fs::exists(file_));
    }
}

void TstBadDatabases::failuresWhileRecording_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("line");  // a pattern for the one line, after the file's name
    QTest::newRow("the file removed") << "removed"
                                      << ": removed or replaced while the game ran";
    QTest::newRow("the file renamed away") << "renamed"
                                           << ": removed or replaced while the game ran";
    QTest::newRow("the file replaced") << "replaced"
                                       << ": removed or replaced while the game ran";
    QTest::newRow("no room for the write-ahead log")
        << "no room"
        << ": (disk I/O error|database or disk is full)";
}

// A failure while the store records turns the records off with one line that names the file and
// the reason; the games after it are still counted in this run's figures, and what the file holds
// is intact.
void TstBadDatabases::failuresWhileRecording() {
    QFETCH(QString, failure);
    QFETCH(QString, line);
    const std::vector<GameRecord> games = playedGames(30);
    const fs::path kept = failure == "renamed" ? root_ / "moved.sqlite" : file_;
    {
        const testsupport::HangWatchdog watchdog("a store failing with \"" + failure + "\"");
        Store store(file_);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(store.store.record(games[static_cast<std::size_t>(i)]).size(), std::size_t(1));
        }
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const struct rlimit saved = limit;
        const auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            ::signal(SIGXFSZ, SIG_DFL);
        });
        if (failure == "removed") {
            fs::remove(file_);
        } else if (failure == "renamed") {
            fs::rename(file_, kept);
        } else if (failure == "replaced") {
            makeRecords(root_ / "other.sqlite", 3);
            fs::rename(root_ / "other.sqlite", file_);
        } else {
            // Writes beyond the log's present end fail, as on a full disk, with EFBIG instead of
            // the signal that would end the process.
            ::signal(SIGXFSZ, SIG_IGN);
            limit.rlim_cur = fs::file_size(file_.native() + "-wal");
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        for (std::size_t i = 10; i < games.size(); ++i) {
            store.store.record(games[i]);
        }
        QVERIFY(!store.store.recording());
        QCOMPARE(store.store.statistics().thisRun.games, qint64(games.size()));
        QCOMPARE(store.warnings.size(), 1);
        QVERIFY2(store.warnings[0].contains(
                     QRegularExpression("^cannot keep records in '.*/records\\.sqlite'" + line +
                                        "; records are off for this run$")),
                 qPrintable(store.warnings[0]));
    }
    // A file moved away while open keeps what was checkpointed into it before: SQLite leaves the
    // log, named after the old name, to itself.
    if (failure == "renamed" || failure == "no room") {
        const auto check = testsupport::checkRecords(kept);
        QCOMPARE(check.integrity, QString("ok"));
        QCOMPARE(check.ids.size(), failure == "no room" ? 10 : 0);
        QCOMPARE(check.disagreement, QString());
    }
}

QTEST_GUILESS_MAIN(TstBadDatabases)
#include "tst_baddatabases.moc"
