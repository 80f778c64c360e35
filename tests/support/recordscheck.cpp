// checkRecords: the games read row by row and added up again, against the summary tables.
#include "recordscheck.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "rawsql.h"
#include "records/drawncounts.h"
#include "records/gamerows.h"
#include "records/recordtotals.h"

namespace testsupport {

namespace {

// What the games add up to, against what the summaries hold.
QString compareSummaries(QSqlDatabase& db, const records::RecordTotals& totals,
                         const records::DrawnCounts& drawn) {
    QSqlQuery query(db);
    if (!query.exec("SELECT games, staked, won, losing_run, longest_losing_run, best_game "
                    "FROM totals")) {
        return "totals: " + query.lastError().text();
    }
    // A totals table without a row reads as zeros, so it agrees with a database that holds no
    // games.
    const bool any = query.next();
    const auto stored = [&](int column) { return any ? query.value(column).toLongLong() : 0; };
    const qint64 bestGame = totals.bestWin ? totals.bestWin->id : 0;
    // The order here, in names and in the SELECT above must stay the same, since one column index
    // serves all three.
    const QList<qint64> expected = {totals.games,     totals.staked.units(),   totals.won.units(),
                                    totals.losingRun, totals.longestLosingRun, bestGame};
    const QStringList names = {"games",    "staked", "won", "losing_run", "longest_losing_run",
                               "best_game"};
    for (int column = 0; column < expected.size(); ++column) {
        // The first difference ends the comparison: a stored count of 3 over two games gives
        // "totals.games is 3, the games make 2".
        if (stored(column) != expected[column]) {
            return QString("totals.%1 is %2, the games make %3")
                .arg(names[column])
                .arg(stored(column))
                .arg(expected[column]);
        }
    }
    if (!query.exec("SELECT number, times FROM drawn_counts")) {
        return "drawn_counts: " + query.lastError().text();
    }
    // The stored rows go into the same type as the games' own counts, so the two are compared
    // number by number, whatever order the rows come in.
    records::DrawnCounts counted;
    while (query.next()) {
        counted.add(query.value(0).toInt(), query.value(1).toLongLong());
    }
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (counted.times(n) != drawn.times(n)) {
            return QString("drawn_counts of %1 is %2, the games make %3")
                .arg(n)
                .arg(counted.times(n))
                .arg(drawn.times(n));
        }
    }
    return {};
}

// Stops at the first query or game that fails, with the reason in check.error. Problems found by
// the integrity check are only noted, and the games are still read.
void read(QSqlDatabase& db, RecordsCheck& check) {
    QSqlQuery query(db);
    if (!query.exec("PRAGMA integrity_check")) {
        check.error = query.lastError().text();
        return;
    }
    QStringList found;
    while (query.next()) {
        found << query.value(0).toString();
    }
    // SQLite answers with a single row "ok", or with a row for each problem; joined, they make one
    // text.
    check.integrity = found.join('\n');
    // The games are read once from first to last, so Qt need not cache the rows; the mode has to
    // be set before exec.
    query.setForwardOnly(true);
    // The order gives check.ids its ascending order and feeds the totals game after game, which
    // the losing runs depend on.
    if (!query.exec(QString("SELECT %1 FROM games ORDER BY id").arg(records::kGameColumns))) {
        check.error = query.lastError().text();
        return;
    }
    records::RecordTotals totals;
    records::DrawnCounts drawn;
    while (query.next()) {
        const auto game = records::readGame(query);
        // One unreadable game ends the check before the comparison, as sums that lack it would put
        // the blame on the summaries.
        if (!game) {
            check.error = "game " + query.value(0).toString() + " cannot be read";
            return;
        }
        check.ids << game->id;
        totals.add(*game);
        drawn.add(game->drawn);
    }
    check.disagreement = compareSummaries(db, totals, drawn);
}

}  // namespace

RecordsCheck checkRecords(const std::filesystem::path& file) {
    RecordsCheck check;
    // When the file cannot be opened, read() never runs and withConnection fills check.error
    // itself; the result is therefore not tested here.
    withConnection(
        file, [&](QSqlDatabase& db) { read(db, check); }, check.error);
    return check;
}

}  // namespace testsupport
