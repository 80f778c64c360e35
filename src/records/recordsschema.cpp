// The records' schema, version by version.
//
// A game's row packs its card and draw (gamepacking.h) and keeps every amount as an integer count
// of ten-thousandths of a dollar, as the game's money is, so that nothing is ever rounded; its id
// is the table's rowid. The two summary tables are updated in the same transaction as each game,
// so that the statistics read a few rows instead of every game: `totals`, one row of running
// sums, and `drawn_counts`, one row for each number drawn so far. An empty table stands for
// zeros, so that emptying every table empties the records.
#include "records/recordsschema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <array>

namespace records {

namespace {

std::optional<QSqlError> execute(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        return query.lastError();
    }
    return std::nullopt;
}

std::optional<QSqlError> executeAll(QSqlDatabase& db, const QStringList& statements) {
    for (const QString& statement : statements) {
        if (auto failure = execute(db, statement)) {
            return failure;
        }
    }
    return std::nullopt;
}

// Version 0 to 1: the games and the two summaries.
std::optional<QSqlError> createVersion1(QSqlDatabase& db) {
    return executeAll(
        db,
        {
            QStringLiteral("CREATE TABLE games ("
                           " id INTEGER PRIMARY KEY,"
                           " ended_ms INTEGER NOT NULL,"  // UTC, milliseconds since 1970
                           " picks BLOB NOT NULL CHECK (length(picks) = 10),"
                           " bet INTEGER NOT NULL CHECK (bet > 0),"
                           " drawn BLOB NOT NULL CHECK (length(drawn) = 20),"
                           " hits INTEGER NOT NULL CHECK (hits BETWEEN 0 AND 10),"
                           " win INTEGER NOT NULL CHECK (win >= 0),"
                           " money_after INTEGER NOT NULL CHECK (money_after >= 0)"
                           ") STRICT"),
            QStringLiteral("CREATE TABLE totals ("
                           " id INTEGER PRIMARY KEY CHECK (id = 1),"
                           " games INTEGER NOT NULL,"
                           " staked INTEGER NOT NULL,"
                           " won INTEGER NOT NULL,"
                           " losing_run INTEGER NOT NULL,"
                           " longest_losing_run INTEGER NOT NULL,"
                           " best_game INTEGER"  // the id of the best win's game; NULL before a win
                           ") STRICT"),
            QStringLiteral("CREATE TABLE drawn_counts ("
                           " number INTEGER PRIMARY KEY CHECK (number BETWEEN 1 AND 80),"
                           " times INTEGER NOT NULL"
                           ") STRICT"),
        });
}

// Step v brings version v to v + 1; the step from version 1 to 2 goes after createVersion1.
using Step = std::optional<QSqlError> (*)(QSqlDatabase&);
constexpr std::array<Step, kSchemaVersion> kSteps = {createVersion1};

}  // namespace

std::optional<QSqlError> migrate(QSqlDatabase& db, int version) {
    for (int step = version; step < kSchemaVersion; ++step) {
        if (auto failure = kSteps[static_cast<std::size_t>(step)](db)) {
            return failure;
        }
    }
    return executeAll(db, {
                              QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
                              QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion),
                          });
}

}  // namespace records
