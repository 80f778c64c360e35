// Tests of the records store on a sound database: a game read back with every field, the totals
// and the return against the rules' own sums, the drawn counts, the last games, the reset, the
// schema's versions, two stores at once, a lock held by another connection, an opening left for
// the first use, and where the records live.
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "candidates.h"
#include "linedrecords.h"
#include "rawsql.h"
#include "records/recordsschema.h"
#include "records/recordsstore.h"
#include "recordscheck.h"
#include "rules/paytable.h"
#include "rulesplayer.h"
#include "scopedvariable.h"
#include "scriptedrandom.h"
#include "seededrandom.h"

namespace fs = std::filesystem;
using records::GameRecord;
using records::RecordsStore;
using records::RecordTotals;
using rules::Money;
using testsupport::rawSql;

namespace {

using Store = testsupport::LinedRecords;

records::UtcTime at(std::int64_t milliseconds) {
    return records::UtcTime(std::chrono::milliseconds(milliseconds));
}

rules::Card cardOf(const QList<int>& picks) {
    rules::Card card;
    for (const int n : picks) {
        card.clickCell(n);
    }
    return card;
}

// `count` games of the rules, a card of 2 to 10 picks and a bet of $0.25 to $5.00 each, both
// turning with the game's number as `turn` says, one second apart.
std::vector<GameRecord> playedGames(std::uint64_t seed, int count, int firstPicks, int betQuarters,
                                    bool turn) {
    testsupport::SeededRandom random(seed);
    testsupport::RulesPlayer player(random);
    std::vector<GameRecord> games;
    for (int i = 0; i < count; ++i) {
        const int picks = turn ? 2 + (firstPicks + i) % 9 : firstPicks;
        const int quarters = turn ? 1 + (betQuarters + 7 * i) % 20 : betQuarters;
        games.push_back(player.playQuickCard(picks, Money::fromCents(25 * quarters),
                                             at(1'700'000'000'000 + 1000 * i)));
    }
    return games;
}

// The games as recorded: their ids from `first` on.
std::vector<GameRecord> withIds(std::vector<GameRecord> games, std::int64_t first) {
    for (GameRecord& game : games) {
        game.id = first++;
    }
    return games;
}

// What the rules make of the games: the bets staked, the pay table's credited amount for each
// game's picks and hits, as the game credits it, the best win and the runs without one.
RecordTotals rulesTotals(const std::vector<GameRecord>& games) {
    RecordTotals totals;
    std::int64_t run = 0;
    for (const GameRecord& game : games) {
        const Money credited = Money::fromDoubleRounded(
            rules::PayTable::creditedAmount(game.picks.count(), game.hits, game.bet).value_or(0.0));
        ++totals.games;
        totals.staked += game.bet;
        totals.won += credited;
        run = credited > Money() ? 0 : run + 1;
        totals.longestLosingRun = std::max(totals.longestLosingRun, run);
        if (credited > Money() && (!totals.bestWin || credited > totals.bestWin->win)) {
            totals.bestWin = game;
        }
    }
    totals.losingRun = run;
    return totals;
}

}  // namespace

class TstRecordsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void gameReadBackWithEveryField_data();
    void gameReadBackWithEveryField();
    void totalsAgainstTheRules_data();
    void totalsAgainstTheRules();
    void drawnCountsAreTheDraws();
    void lastGamesNewestFirst();
    void resetEmptiesEveryTable();
    void schemaVersions_data();
    void schemaVersions();
    void twoStoresInOneProcess();
    void lockHeldByAnotherConnection();
    void openedAtFirstUse_data();
    void openedAtFirstUse();
    void userFile_data();
    void userFile();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    fs::path file_;
};

void TstRecordsStore::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    file_ = fs::path(dir_->path().toStdString()) / "state" / "vantry" / "records.sqlite";
}

void TstRecordsStore::cleanup() {
    dir_.reset();
}

void TstRecordsStore::gameReadBackWithEveryField_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<qint64>("endedMs");

    // The games' wins are the rules' own (their tables); here they are kept and read back.
    const QList<int> oneToTwenty = testsupport::range(1, 20);
    QList<int> reversed(oneToTwenty.rbegin(), oneToTwenty.rend());
    const int most = rules::kMaxPicks;
    QTest::newRow("the most picks all drawn at the largest bet, the draw's order kept")
        << testsupport::range(1, most) << reversed << 500 << qint64(1'709'251'199'123);
    QTest::newRow("no win: 2 picks, no hit")
        << QList<int>{79, 80} << oneToTwenty << 25 << qint64(0);
    QTest::newRow("the most picks, no hit")
        << testsupport::range(81 - most, 80) << oneToTwenty << 25 << qint64(4'102'444'800'999);
    QTest::newRow("the most picks, two of them not drawn, the credited amount")
        << testsupport::range(1, most - 2) + QList<int>{79, 80} << oneToTwenty << 100
        << qint64(1'000'000'000'001);
}

// What a game was is what its record says, to the millisecond and the ten-thousandth of a dollar,
// in this run and in the next; opening the records made their folders, for the player alone.
void TstRecordsStore::gameReadBackWithEveryField() {
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, drawn);
    QFETCH(int, betCents);
    QFETCH(qint64, endedMs);
    int hits = 0;
    for (const int n : picks) {
        hits += drawn.contains(n) ? 1 : 0;
    }
    const qint64 winUnits =
        rules::Money::fromDoubleRounded(
            rules::PayTable::creditedAmount(int(picks.size()), hits, Money::fromCents(betCents))
                .value_or(0.0))
            .units();

    testsupport::ScriptedRandom random(testsupport::drawValues(drawn));
    testsupport::RulesPlayer player(random);
    GameRecord game = player.play(cardOf(picks), Money::fromCents(betCents), at(endedMs));
    QCOMPARE(game.hits, hits);
    QCOMPARE(game.win.units(), winUnits);
    QCOMPARE(QList<int>(game.drawn.begin() + 1, game.drawn.end()), drawn);
    {
        Store first(file_);
        QCOMPARE(first.store.record(game), std::vector<std::int64_t>{1});
        game.id = 1;
        const records::Statistics statistics = first.store.statistics();
        QVERIFY(statistics.recorded);
        QCOMPARE(statistics.lastGames.size(), std::size_t(1));
        QVERIFY(statistics.lastGames[0] == game);
        QCOMPARE(first.warnings, QStringList());
    }
    // The folders the records made are the player's alone, as the XDG rules ask.
    for (const fs::path& folder : {file_.parent_path(), file_.parent_path().parent_path()}) {
        QCOMPARE(fs::status(folder).permissions(), fs::perms::owner_all);
    }
    Store next(file_);
    const records::Statistics statistics = next.store.statistics();
    QCOMPARE(statistics.lastGames.size(), std::size_t(1));
    const GameRecord& read = statistics.lastGames[0];
    QCOMPARE(read.ended.time_since_epoch().count(), endedMs);
    QCOMPARE(read.picks.numbers(), std::vector<int>(picks.begin(), picks.end()));
    QCOMPARE(read.bet, Money::fromCents(betCents));
    QCOMPARE(QList<int>(read.drawn.begin() + 1, read.drawn.end()), drawn);
    QCOMPARE(read.hits, hits);
    QCOMPARE(read.win.units(), winUnits);
    QCOMPARE(read.moneyAfter, rules::kStartingMoney - Money::fromCents(betCents) + read.win);
    QVERIFY(read == game);
    QCOMPARE(statistics.allTime.bestWin.has_value(), winUnits > 0);
    QCOMPARE(next.warnings, QStringList());
}

void TstRecordsStore::totalsAgainstTheRules_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("betQuarters");
    QTest::addColumn<bool>("turn");  // the picks and the bet change from game to game
    QTest::addColumn<int>("firstRunGames");

    QTest::newRow("2 picks at $0.25") << quint64(1) << 300 << 2 << 1 << false << 120;
    QTest::newRow("10 picks at $5.00") << quint64(2) << 300 << 10 << 20 << false << 1;
    QTest::newRow("every card size and bet in turn") << quint64(3) << 600 << 2 << 1 << true << 333;
    QTest::newRow("8 picks at $1.75, all in one run")
        << quint64(4) << 200 << 8 << 7 << false << 200;
}

// The totals, net, return, best win and runs without a win of this run and of all time are what
// the rules make of the same games; a second run's figures are its own games', all time's every
// game's.
void TstRecordsStore::totalsAgainstTheRules() {
    QFETCH(quint64, seed);
    QFETCH(int, games);
    QFETCH(int, picks);
    QFETCH(int, betQuarters);
    QFETCH(bool, turn);
    QFETCH(int, firstRunGames);

    const std::vector<GameRecord> played =
        withIds(playedGames(seed, games, picks, betQuarters, turn), 1);
    const auto split = played.begin() + firstRunGames;
    const std::vector<GameRecord> firstRun(played.begin(), split);
    const std::vector<GameRecord> secondRun(split, played.end());
    {
        Store first(file_);
        for (const GameRecord& game : firstRun) {
            QCOMPARE(first.store.record(game), std::vector<std::int64_t>{game.id});
        }
        const records::Statistics statistics = first.store.statistics();
        QCOMPARE(statistics.allTime, rulesTotals(firstRun));
        QCOMPARE(first.warnings, QStringList());
    }
    Store second(file_);
    for (const GameRecord& game : secondRun) {
        second.store.record(game);
    }
    const records::Statistics statistics = second.store.statistics();
    const RecordTotals all = rulesTotals(played);
    QCOMPARE(statistics.allTime, all);
    QCOMPARE(statistics.thisRun, rulesTotals(secondRun));
    QCOMPARE(statistics.allTime.net(), all.won - all.staked);
    QCOMPARE(*statistics.allTime.returnPercent(),
             100.0 * double(all.won.units()) / double(all.staked.units()));
    QCOMPARE(second.warnings, QStringList());
}

// Each game counts each of its twenty numbers once, across runs; the ten most and least drawn
// follow from the counts.
void TstRecordsStore::drawnCountsAreTheDraws() {
    const std::vector<GameRecord> played = playedGames(5, 250, 2, 1, true);
    records::DrawnCounts expected;
    for (std::size_t i = 0; i < played.size(); ++i) {
        Store store(file_);  // a run of its own for every tenth game
        for (; i < played.size(); ++i) {
            store.store.record(played[i]);
            expected.add(played[i].drawn);
            if (i % 10 == 9) {
                break;
            }
        }
    }
    Store store(file_);
    const records::Statistics statistics = store.store.statistics();
    QVERIFY(statistics.drawn == expected);
    std::int64_t total = 0;
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        total += statistics.drawn.times(n);
    }
    QCOMPARE(total, qint64(250 * rules::kDrawnBalls));
    QVERIFY(statistics.drawn.mostDrawn() == expected.mostDrawn());
    QVERIFY(statistics.drawn.leastDrawn() == expected.leastDrawn());
}

void TstRecordsStore::lastGamesNewestFirst() {
    const std::vector<GameRecord> played = withIds(playedGames(6, 130, 5, 3, true), 1);
    Store store(file_);
    for (const GameRecord& game : played) {
        store.store.record(game);
    }
    const records::Statistics statistics = store.store.statistics();
    QCOMPARE(statistics.lastGames.size(), std::size_t(records::Statistics::kLastGames));
    for (std::size_t i = 0; i < statistics.lastGames.size(); ++i) {
        QVERIFY2(statistics.lastGames[i] == played[played.size() - 1 - i],
                 qPrintable(QString("game %1 of the list").arg(i)));
    }
}

// Reset leaves every table empty, the summaries included, keeps the file and goes on recording
// from an empty database; this run's figures start again too.
void TstRecordsStore::resetEmptiesEveryTable() {
    const std::vector<GameRecord> played = playedGames(7, 60, 10, 4, true);
    {
        Store store(file_);
        for (const GameRecord& game : played) {
            store.store.record(game);
        }
        QCOMPARE(store.store.reset(), std::nullopt);
        const records::Statistics statistics = store.store.statistics();
        QVERIFY(statistics.recorded);
        QCOMPARE(statistics.allTime, RecordTotals());
        QCOMPARE(statistics.thisRun, RecordTotals());
        QVERIFY(statistics.lastGames.empty());
        QVERIFY(statistics.drawn == records::DrawnCounts());
        QVERIFY(fs::exists(file_));
        QCOMPARE(store.warnings, QStringList());
    }
    for (const QString table : {"games", "totals", "drawn_counts"}) {
        const auto rows = rawSql(file_, {"SELECT count(*) FROM " + table});
        QCOMPARE(rows.error, QString());
        QCOMPARE(rows.values, QList<QVariant>{0});
    }
    Store store(file_);
    QCOMPARE(store.store.record(played.front()), std::vector<std::int64_t>{1});
    QCOMPARE(store.store.statistics().allTime, rulesTotals(withIds({played.front()}, 1)));
}

void TstRecordsStore::schemaVersions_data() {
    QTest::addColumn<QStringList>(
        "make");  // statements that make the database first; none: no file
    QTest::addColumn<bool>("emptyFile");

    QTest::newRow("no file yet") << QStringList() << false;
    QTest::newRow("an empty file") << QStringList() << true;
    QTest::newRow("version 0: an SQLite database with nothing in it")
        << QStringList{"CREATE TABLE scratch (a)", "DROP TABLE scratch"} << false;
    QTest::newRow("version 0, written in a write-ahead log")
        << QStringList{"PRAGMA journal_mode = WAL", "CREATE TABLE scratch (a)",
                       "DROP TABLE scratch"}
        << false;
    QTest::newRow("version 0 of the game's own, as a program stopped halfway would leave it")
        << QStringList{QString("PRAGMA application_id = %1").arg(records::kApplicationId)} << false;
}

// A database older than the schema (version 0: nothing in it) is brought up to the current
// version and then records as a new one does.
void TstRecordsStore::schemaVersions() {
    QFETCH(QStringList, make);
    QFETCH(bool, emptyFile);
    fs::create_directories(file_.parent_path());
    if (emptyFile) {
        QFile file(QString::fromStdString(file_.native()));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (!make.isEmpty()) {
        QCOMPARE(rawSql(file_, make).error, QString());
    }
    const std::vector<GameRecord> played = withIds(playedGames(8, 3, 4, 2, false), 1);
    {
        Store store(file_);
        QVERIFY2(store.store.recording(), qPrintable(store.warnings.join('\n')));
        for (const GameRecord& game : played) {
            store.store.record(game);
        }
        QCOMPARE(store.warnings, QStringList());
    }
    QCOMPARE(rawSql(file_, {"PRAGMA user_version"}).values,
             QList<QVariant>{records::kSchemaVersion});
    QCOMPARE(rawSql(file_, {"PRAGMA application_id"}).values,
             QList<QVariant>{records::kApplicationId});
    QCOMPARE(rawSql(file_, {"PRAGMA journal_mode"}).values, QList<QVariant>{"wal"});
    const auto check = testsupport::checkRecords(file_);
    QCOMPARE(check.ids, (QList<qint64>{1, 2, 3}));
    QCOMPARE(check.disagreement, QString());
}

// Two stores of one process on one file each have a connection of their own: both record, and
// each counts its own run.
void TstRecordsStore::twoStoresInOneProcess() {
    const std::vector<GameRecord> played = playedGames(9, 40, 3, 5, true);
    std::vector<std::int64_t> ids;
    {
        Store first(file_);
        Store second(file_);
        for (std::size_t i = 0; i < played.size(); ++i) {
            Store& store = i % 2 == 0 ? first : second;
            const auto written = store.store.record(played[i]);
            QCOMPARE(written.size(), std::size_t(1));
            ids.push_back(written[0]);
        }
        QCOMPARE(first.store.statistics().thisRun.games, qint64(20));
        QCOMPARE(second.store.statistics().allTime.games, qint64(40));
        QCOMPARE(first.warnings + second.warnings, QStringList());
    }
    const auto check = testsupport::checkRecords(file_);
    QCOMPARE(check.integrity, QString("ok"));
    QCOMPARE(check.ids, QList<qint64>(ids.begin(), ids.end()));
    QCOMPARE(check.disagreement, QString());
}

// Another program holding the write lock costs a game no more than the lock's short wait: the
// game is kept and written with the next one, and the records go off, with one line, only when
// the lock is held game after game.
void TstRecordsStore::lockHeldByAnotherConnection() {
    const std::vector<GameRecord> played =
        playedGames(10, 2 + RecordsStore::kMaxLockedTries, 6, 8, true);
    Store store(file_);
    QVERIFY(store.store.recording());
    QString error;
    testsupport::withConnection(
        file_,
        [&](QSqlDatabase& db) {
            QSqlQuery hold(db);
            const auto holdLock = [&] { QVERIFY(hold.exec("BEGIN IMMEDIATE")); };
            const auto release = [&] { QVERIFY(hold.exec("ROLLBACK")); };
            holdLock();
            QCOMPARE(store.store.record(played[0]), std::vector<std::int64_t>());
            QVERIFY(store.store.recording());
            release();
            QCOMPARE(store.store.record(played[1]), (std::vector<std::int64_t>{1, 2}));
            QCOMPARE(store.warnings, QStringList());

            holdLock();
            for (int i = 0; i < RecordsStore::kMaxLockedTries; ++i) {
                QCOMPARE(store.store.record(played[2 + i]), std::vector<std::int64_t>());
            }
            release();
        },
        error);
    QCOMPARE(error, QString());
    QVERIFY(!store.store.recording());
    QCOMPARE(store.warnings.size(), 1);
    QVERIFY2(store.warnings[0].contains(QRegularExpression(
                 QString("^cannot keep records in '.*/records.sqlite': locked by another program "
                         "for %1 games in a row \\(database is locked\\); records are off for "
                         "this run$")
                     .arg(RecordsStore::kMaxLockedTries))),
             qPrintable(store.warnings[0]));
    QCOMPARE(store.store.statistics().thisRun.games, qint64(played.size()));
    QCOMPARE(QString::fromStdString(store.store.statistics().offReason),
             QString::fromStdString(store.store.offReason()));
}

void TstRecordsStore::openedAtFirstUse_data() {
    QTest::addColumn<int>("use");
    QTest::newRow("a game recorded") << 0;
    QTest::newRow("the statistics read") << 1;
    QTest::newRow("a reset") << 2;
}

// A store opened at first use leaves the folder as it is until then, a damaged database
// included: its line and its setting aside come at the first use, which then records as a store
// opened at once does.
void TstRecordsStore::openedAtFirstUse() {
    QFETCH(int, use);
    fs::create_directories(file_.parent_path());
    {
        QFile damaged(QString::fromStdString(file_.native()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
    }
    const GameRecord game = playedGames(3, 1, 4, 2, false).front();
    Store store(file_, RecordsStore::Opening::AtFirstUse);
    QVERIFY(!store.store.recording());
    QCOMPARE(store.warnings, QStringList());
    QCOMPARE(std::distance(fs::directory_iterator(file_.parent_path()), {}), 1);

    switch (use) {
        case 0:
            QCOMPARE(store.store.record(game), std::vector<std::int64_t>{1});
            break;
        case 1:
            QVERIFY(store.store.statistics().recorded);
            break;
        default:
            QCOMPARE(store.store.reset(), std::nullopt);
            break;
    }
    QVERIFY(store.store.recording());
    QCOMPARE(store.warnings.size(), 1);
    QVERIFY2(store.warnings.front().contains(QStringLiteral("records.sqlite.bad-")),
             qPrintable(store.warnings.front()));
    store.store.record(game);
    QCOMPARE(store.store.statistics().allTime.games, use == 0 ? 2 : 1);
    QCOMPARE(store.warnings.size(), 1);
}

void TstRecordsStore::userFile_data() {
    QTest::addColumn<QByteArray>("stateHome");  // "<unset>" for no variable at all
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("file");  // "<none>" for no file
    QTest::newRow("XDG_STATE_HOME") << QByteArray("/x/state") << QByteArray("/home/p")
                                    << QByteArray("/x/state/vantry/records.sqlite");
    QTest::newRow("unset: under HOME") << QByteArray("<unset>") << QByteArray("/home/p")
                                       << QByteArray("/home/p/.local/state/vantry/records.sqlite");
    QTest::newRow("empty: under HOME") << QByteArray("") << QByteArray("/home/p")
                                       << QByteArray("/home/p/.local/state/vantry/records.sqlite");
    QTest::newRow("relative: ignored") << QByteArray("state") << QByteArray("/home/p")
                                       << QByteArray("/home/p/.local/state/vantry/records.sqlite");
    QTest::newRow("no home either")
        << QByteArray("<unset>") << QByteArray("") << QByteArray("<none>");
    QTest::newRow("a relative home")
        << QByteArray("<unset>") << QByteArray("p") << QByteArray("<none>");
}

void TstRecordsStore::userFile() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, file);
    const testsupport::ScopedVariable state(
        "XDG_STATE_HOME", stateHome == "<unset>" ? std::nullopt : std::optional(stateHome));
    const testsupport::ScopedVariable homeVariable("HOME", home);

    const std::optional<fs::path> found = RecordsStore::userFile();
    if (file == "<none>") {
        QVERIFY(!found);
        QStringList warnings;
        RecordsStore store(
            found, [&](const std::string& line) { warnings << QString::fromStdString(line); });
        QVERIFY(!store.recording());
        QCOMPARE(warnings, QStringList{"cannot keep records: neither XDG_STATE_HOME nor HOME names "
                                       "a folder; records are off for this run"});
    } else {
        QVERIFY(found);
        QCOMPARE(QByteArray::fromStdString(found->native()), file);
    }
}

QTEST_GUILESS_MAIN(TstRecordsStore)
#include "tst_recordsstore.moc"
