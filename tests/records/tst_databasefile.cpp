// Tests of the database file as the records look at it: the names a bad file is set aside under
// (never one that is taken, its journals going with it), a file that took its place meanwhile,
// the size check waiting for the journals that complete a file, a file that another program has
// open, which is never set aside, and one that another program keeps locked while the records
// open, which is left as it is.
#include <QSqlQuery>
#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "filebytes.h"
#include "rawsql.h"
#include "records/databasefile.h"
#include "records/recordsstore.h"
#include "services/terminalline.h"

namespace fs = std::filesystem;
using records::DatabaseFile;
using records::PlaceCheck;

namespace {

// The test binary run with this option FILE opens the records in FILE and holds them open until
// a line comes on its standard input; with "exclusive" after it, it holds an exclusive lock on
// the database in FILE instead, as a program writing it for a long time does (see main()).
constexpr char kHoldOption[] = "--hold-records";

// 2024-01-02 03:04:05 UTC; the test runs with TZ=UTC.
constexpr std::time_t kWhen = 1'704'164'645;
const QString kStamped = "records.sqlite.bad-20240102-030405";

// The first page of an SQLite database that says it has `pages` pages of 4096 bytes.
QByteArray headerPage(std::uint32_t pages) {
    QByteArray page(4096, '\0');
    page.replace(0, 16, QByteArray("SQLite format 3", 16));
    page[16] = 0x10;  // page size 4096, big-endian
    page[17] = 0x00;
    page[18] = page[19] = 1;
    const auto bigEndian = [&](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            page[at + i] = static_cast<char>(value >> (8 * (3 - i)));
        }
    };
    bigEndian(24, 7);  // the change counter, and the version the page count is valid for
    bigEndian(92, 7);
    bigEndian(28, pages);
    return page;
}

void waitForALine() {
    std::string line;
    std::getline(std::cin, line);
}

int holdRecords(const char* file) {
    records::RecordsStore store(fs::path(file), services::warnOnTerminal);
    std::printf("%s\n", store.recording() ? "ready" : "off");
    std::fflush(stdout);
    waitForALine();
    return 0;
}

int holdExclusively(const char* file) {
    QString error;
    testsupport::withConnection(
        file,
        [&](QSqlDatabase& db) {
            QSqlQuery hold(db);
            std::printf("%s\n", hold.exec("BEGIN EXCLUSIVE") ? "ready" : "not locked");
            std::fflush(stdout);
            waitForALine();
        },
        error);
    return error.isEmpty() ? 0 : 1;
}

}  // namespace

class TstDatabaseFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void setAsideNames_data();
    void setAsideNames();
    void setAsideOnlyTheFileLookedAt();
    void journalsCompleteAShortFile_data();
    void journalsCompleteAShortFile();
    void inUseWhileAnotherProgramHasItOpen();
    void aFileInUseIsNeverSetAside();
    void lockedAtTheOpening();

private:
    // Starts the program that holds the records in file_ open (or locked, `exclusive`), and waits
    // until they are.
    void startHolder(QProcess& holder, bool exclusive = false);

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path folder_;
    fs::path file_;
};

void TstDatabaseFile::initTestCase() {
    qputenv("TZ", "UTC");
    ::tzset();
}

void TstDatabaseFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    folder_ = fs::path(dir_->path().toStdString());
    file_ = folder_ / "records.sqlite";
}

void TstDatabaseFile::cleanup() {
    dir_.reset();
}

void TstDatabaseFile::setAsideNames_data() {
    QTest::addColumn<QStringList>("taken");     // files there before, by name
    QTest::addColumn<QStringList>("journals");  // the file's own journals there
    QTest::addColumn<QString>("aside");         // the name it is set aside under

    QTest::newRow("a free name") << QStringList() << QStringList() << kStamped;
    QTest::newRow("the name taken") << QStringList{kStamped} << QStringList() << kStamped + "-2";
    QTest::newRow("two names taken")
        << QStringList{kStamped, kStamped + "-2"} << QStringList() << kStamped + "-3";
    QTest::newRow("a journal of the name taken")
        << QStringList{kStamped + "-wal"} << QStringList() << kStamped + "-2";
    QTest::newRow("the journals go with the file")
        << QStringList() << QStringList{"-wal", "-shm", "-journal"} << kStamped;
    QTest::newRow("the journals go with the file to a free name")
        << QStringList{kStamped + "-shm"} << QStringList{"-wal", "-shm"} << kStamped + "-2";
}

// The file and each of its journals get one new name, the first whose every form is free; the
// files already there keep their names and bytes, and nothing is left at the old names.
void TstDatabaseFile::setAsideNames() {
    QFETCH(QStringList, taken);
    QFETCH(QStringList, journals);
    QFETCH(QString, aside);
    testsupport::writeFileBytes(file_, "the bad file");
    for (const QString& name : taken) {
        testsupport::writeFileBytes(folder_ / name.toStdString(), "taken: " + name.toUtf8());
    }
    for (const QString& suffix : journals) {
        testsupport::writeFileBytes(file_.native() + suffix.toStdString(),
                                    "journal" + suffix.toUtf8());
    }
    const DatabaseFile file(file_);
    const auto identity = file.identity();
    QVERIFY(identity);

    const DatabaseFile::Aside result = file.setAside(*identity, kWhen);
    QCOMPARE(QString::fromStdString(result.failure), QString());
    QVERIFY(result.path);
    QCOMPARE(*result.path, folder_ / aside.toStdString());
    QCOMPARE(testsupport::fileBytes(*result.path), QByteArray("the bad file"));
    QVERIFY(!fs::exists(fs::symlink_status(file_)));
    for (const QString& suffix : journals) {
        QCOMPARE(testsupport::fileBytes(result.path->native() + suffix.toStdString()),
                 "journal" + suffix.toUtf8());
        QVERIFY(!fs::exists(file_.native() + suffix.toStdString()));
    }
    for (const QString& name : taken) {
        QCOMPARE(testsupport::fileBytes(folder_ / name.toStdString()), "taken: " + name.toUtf8());
    }
}

// Another program may put a new file in the place between the look and the rename: that one stays.
void TstDatabaseFile::setAsideOnlyTheFileLookedAt() {
    testsupport::writeFileBytes(file_, "the bad file");
    const DatabaseFile file(file_);
    const auto looked = file.identity();
    QVERIFY(looked);
    testsupport::writeFileBytes(folder_ / "new", "a new database");
    fs::rename(folder_ / "new", file_);

    const DatabaseFile::Aside result = file.setAside(*looked, kWhen);
    QVERIFY(!result.path);
    QCOMPARE(QString::fromStdString(result.failure),
             QString("another file took its place meanwhile"));
    QCOMPARE(testsupport::fileBytes(file_), QByteArray("a new database"));
    QVERIFY(!fs::exists(folder_ / kStamped.toStdString()));
}

void TstDatabaseFile::journalsCompleteAShortFile_data() {
    QTest::addColumn<QString>("journal");  // "" for none
    QTest::addColumn<int>("verdict");
    QTest::newRow("nothing beside it: cut short") << "" << int(PlaceCheck::Verdict::SetAside);
    QTest::newRow("a write-ahead log beside it") << "-wal" << int(PlaceCheck::Verdict::Open);
    QTest::newRow("a rollback journal beside it") << "-journal" << int(PlaceCheck::Verdict::Open);
    QTest::newRow("only an empty log beside it")
        << "-wal empty" << int(PlaceCheck::Verdict::SetAside);
}

// A checkpoint cut short by a kill has written the first page, with the new size, before the
// pages after it, and the log still holds them: a file shorter than its header says is cut short
// only when no journal with bytes in it stands beside it.
void TstDatabaseFile::journalsCompleteAShortFile() {
    QFETCH(QString, journal);
    QFETCH(int, verdict);
    testsupport::writeFileBytes(file_, headerPage(3) + QByteArray(4096, '\0'));  // 2 of its 3 pages
    if (journal == "-wal empty") {
        testsupport::writeFileBytes(file_.native() + "-wal", "");
    } else if (!journal.isEmpty()) {
        testsupport::writeFileBytes(file_.native() + journal.toStdString(),
                                    QByteArray(4096 + 32, '\x01'));
    }
    const PlaceCheck check = DatabaseFile(file_).check();
    QCOMPARE(int(check.verdict), verdict);
    if (check.verdict == PlaceCheck::Verdict::SetAside) {
        QCOMPARE(QString::fromStdString(check.reason), QString("cut short: 8192 bytes, of 12288"));
    }
}

// While another program has the database open it is in use, and so never set aside; once that
// program has ended it is not.
void TstDatabaseFile::inUseWhileAnotherProgramHasItOpen() {
    const DatabaseFile file(file_);
    QVERIFY(!file.inUse());
    QProcess holder;
    startHolder(holder);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(file.inUse());
    holder.write("done\n");
    QVERIFY(holder.waitForFinished(60'000));
    QCOMPARE(holder.exitCode(), 0);
    QCOMPARE(holder.readAllStandardError(), QByteArray());
    QVERIFY(!file.inUse());
}

// A newer copy of the game has its database open: an older one, which cannot read it, leaves it
// where it is (set aside, the newer copy's journals would go with the wrong file) and records
// nothing this run.
void TstDatabaseFile::aFileInUseIsNeverSetAside() {
    QProcess holder;
    startHolder(holder);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(testsupport::rawSql(file_, {"PRAGMA user_version = 2"}).error, QString());
    QStringList lines;
    {
        records::RecordsStore store(
            file_, [&](const std::string& line) { lines << QString::fromStdString(line); });
        QVERIFY(!store.recording());
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].endsWith("records.sqlite': written by a newer version of the game (schema 2; "
                               "this one reads up to 1); another program has it open, so it stays "
                               "where it is; records are off for this run"),
             qPrintable(lines[0]));
    QVERIFY(fs::exists(file_));
    QVERIFY(QDir(dir_->path()).entryList({"*.bad-*"}).isEmpty());
    holder.write("done\n");
    QVERIFY(holder.waitForFinished(60'000));
}

// A database that another program keeps locked all the while the records open is left as it is,
// however it looks meanwhile, and the records are off for the run; once the lock is gone, the
// next run records.
void TstDatabaseFile::lockedAtTheOpening() {
    QCOMPARE(testsupport::rawSql(file_, {"CREATE TABLE scratch (a)", "DROP TABLE scratch"}).error,
             QString());
    const QByteArray before = testsupport::fileBytes(file_);
    QProcess holder;
    startHolder(holder, true);
    if (QTest::currentTestFailed()) {
        return;
    }
    QStringList lines;
    {
        records::RecordsStore store(
            file_, [&](const std::string& line) { lines << QString::fromStdString(line); });
        QVERIFY(!store.recording());
    }
    QCOMPARE(lines,
             QStringList{"cannot keep records in '" + QString::fromStdString(file_.native()) +
                         "': locked by another program (database is locked); records are "
                         "off for this run"});
    QCOMPARE(testsupport::fileBytes(file_), before);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"records.sqlite"});
    holder.write("done\n");
    QVERIFY(holder.waitForFinished(60'000));

    records::RecordsStore next(
        file_, [&](const std::string& line) { lines << QString::fromStdString(line); });
    QVERIFY(next.recording());
    QCOMPARE(lines.size(), 1);
}

void TstDatabaseFile::startHolder(QProcess& holder, bool exclusive) {
    QStringList arguments = {kHoldOption, QString::fromStdString(file_.native())};
    if (exclusive) {
        arguments << "exclusive";
    }
    holder.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
    QVERIFY(holder.waitForReadyRead(60'000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
}

// The tests, or with kHoldOption FILE [exclusive] the program that holds the records open.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kHoldOption) == 0) {
        return holdRecords(argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], kHoldOption) == 0) {
        return holdExclusively(argv[2]);
    }
    TstDatabaseFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_databasefile.moc"
