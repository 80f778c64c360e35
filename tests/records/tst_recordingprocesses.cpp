// Tests of processes recording into one database: two copies of the game recording at once both
// record every game, and a process killed at any moment loses at most the game in flight, the
// database opening clean afterwards. The recording process is this test binary run with
// kRecordOption (see recordGames()): it records games in a loop and prints each game's id once
// its transaction has committed.
#include <QtTest>

#include <signal.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "records/recordsstore.h"
#include "recordscheck.h"
#include "rulesplayer.h"
#include "seededrandom.h"

namespace fs = std::filesystem;

namespace {

constexpr char kRecordOption[] = "--record-games";

// The recording process: opens the records in `file`, prints "ready", waits for a line on its
// standard input when `waitForGo`, then plays `count` games by the rules (endlessly for 0), a card
// of 2 to 10 picks and a bet of $0.25 to $5.00 in turn, and records each, printing the id of every
// game written as soon as record() returns. Ends with 0 after its games, 2 when the records could
// not be opened, 3 when they went off; their line is on standard error.
int recordGames(const char* file, long count, std::uint64_t seed, bool waitForGo) {
    records::RecordsStore store(fs::path(file), [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    if (!store.recording()) {
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (waitForGo) {
        std::string go;
        std::getline(std::cin, go);
    }
    testsupport::SeededRandom random(seed);
    testsupport::RulesPlayer player(random);
    for (long i = 0; count == 0 || i < count; ++i) {
        const auto game =
            player.playQuickCard(2 + static_cast<int>(i % 9),
                                 rules::Money::fromCents(25 * (1 + i % 20)), records::utcNow());
        for (const std::int64_t id : store.record(game)) {
            std::printf("%lld\n", static_cast<long long>(id));
        }
        std::fflush(stdout);
        if (!store.recording()) {
            return 3;
        }
    }
    return 0;
}

// The ids in the complete lines a recording process printed (a line cut by a kill is left out).
QList<qint64> printedIds(const QByteArray& output) {
    QList<qint64> ids;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {  // the last piece has no newline
        bool isNumber = false;
        const qint64 id = lines[i].toLongLong(&isNumber);
        if (isNumber) {
            ids << id;
        }
    }
    return ids;
}

// Every id of `printed` is among `held`.
QList<qint64> missing(const QList<qint64>& printed, const QList<qint64>& held) {
    const std::set<qint64> there(held.begin(), held.end());
    QList<qint64> lost;
    for (const qint64 id : printed) {
        if (there.count(id) == 0) {
            lost << id;
        }
    }
    return lost;
}

}  // namespace

class TstRecordingProcesses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void twoProcessesRecordAtOnce();
    void killedWhileRecording();

private:
    void startRecorder(QProcess& recorder, long count, std::uint64_t seed, bool waitForGo);

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path file_;
};

void TstRecordingProcesses::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    file_ = fs::path(dir_->path().toStdString()) / "vantry" / "records.sqlite";
}

void TstRecordingProcesses::cleanup() {
    dir_.reset();
}

void TstRecordingProcesses::startRecorder(QProcess& recorder, long count, std::uint64_t seed,
                                          bool waitForGo) {
    QStringList arguments = {kRecordOption, QString::fromStdString(file_.native()),
                             QString::number(count), QString::number(seed)};
    if (waitForGo) {
        arguments << "wait";
    }
    recorder.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY2(recorder.waitForStarted(), qPrintable(recorder.errorString()));
}

// Two processes record 200 games each at the same time into one new database: it holds 400
// games, each process's among them, and its summaries add up.
void TstRecordingProcesses::twoProcessesRecordAtOnce() {
    constexpr int kGames = 200;
    std::array<QProcess, 2> recorders;
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        startRecorder(recorders[i], kGames, 100 + i, true);
    }
    for (QProcess& recorder : recorders) {
        QVERIFY2(recorder.waitForReadyRead(60'000), recorder.readAllStandardError().constData());
        QCOMPARE(recorder.readLine(), QByteArray("ready\n"));
    }
    for (QProcess& recorder : recorders) {  // at once: a QProcess writes only while waited on
        recorder.write("go\n");
        QVERIFY(recorder.waitForBytesWritten());
    }
    QList<qint64> printed;
    for (QProcess& recorder : recorders) {
        QVERIFY2(recorder.waitForFinished(100'000), "a recorder still runs after 100 s");
        QCOMPARE(recorder.readAllStandardError(), QByteArray());
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QCOMPARE(recorder.exitCode(), 0);
        printed += printedIds(recorder.readAllStandardOutput());
    }
    const testsupport::RecordsCheck check = testsupport::checkRecords(file_);
    QCOMPARE(check.error, QString());
    QCOMPARE(check.integrity, QString("ok"));
    QCOMPARE(check.ids.size(), 2 * kGames);
    QCOMPARE(missing(printed, check.ids), QList<qint64>());
    QCOMPARE(check.disagreement, QString());
}

// A recording process killed again and again, at random moments (before its records are open,
// while they open and recover the log, in the middle of a game's transaction or a checkpoint):
// afterwards the database passes SQLite's integrity check, holds every game whose id was printed,
// and its summaries add up; every new process opened it without a word.
void TstRecordingProcesses::killedWhileRecording() {
    constexpr int kKills = 40;
    std::mt19937 random(28);
    QList<qint64> printed;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess recorder;
        startRecorder(recorder, 0, 1000 + kill, false);
        // Some processes die before they have read anything, the others once they have printed
        // a random number of games and go on recording while the kill comes.
        const int games = kill % 5 == 0 ? 0 : std::uniform_int_distribution(1, 300)(random);
        QByteArray output;
        while (printedIds(output).size() < games) {
            QVERIFY2(recorder.state() == QProcess::Running || recorder.bytesAvailable() > 0,
                     qPrintable(recorder.readAllStandardError()));
            recorder.waitForReadyRead(1000);
            output += recorder.readAllStandardOutput();
        }
        ::kill(static_cast<pid_t>(recorder.processId()), SIGKILL);
        QVERIFY(recorder.waitForFinished(60'000));
        output += recorder.readAllStandardOutput();
        QCOMPARE(recorder.exitStatus(), QProcess::CrashExit);
        QCOMPARE(recorder.readAllStandardError(), QByteArray());
        printed += printedIds(output);
    }
    const testsupport::RecordsCheck check = testsupport::checkRecords(file_);
    QCOMPARE(check.error, QString());
    QCOMPARE(check.integrity, QString("ok"));
    QCOMPARE(missing(printed, check.ids), QList<qint64>());
    QCOMPARE(check.disagreement, QString());
    qInfo("%lld games printed by %d killed processes, %lld recorded", qint64(printed.size()),
          kKills, qint64(check.ids.size()));
}

// The tests, or with kRecordOption FILE COUNT SEED [wait] the recording process.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], kRecordOption) == 0) {
        return recordGames(argv[2], std::atol(argv[3]), std::strtoull(argv[4], nullptr, 10),
                           argc == 6);
    }
    TstRecordingProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordingprocesses.moc"
