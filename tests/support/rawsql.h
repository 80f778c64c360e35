// rawSql: statements run on a database file through a connection of its own, opened and closed
// around them, as another program would: to make or change a database for a test, or to look
// into one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>
#include <functional>

class QSqlDatabase;

namespace testsupport {

struct RawSql {
    // The first column of the rows of the last statement.
    QList<QVariant> values;
    // The first failure, with the statement that failed; empty when all ran.
    QString error;
};

// No store of this process may have the file open meanwhile (a store would find its locks gone).
RawSql rawSql(const std::filesystem::path& file, const QStringList& statements);

// Runs `use` on a connection of its own to the file, opened for it and closed after it; false
// when the file could not be opened (`error` then says why).
bool withConnection(const std::filesystem::path& file,
                    const std::function<void(QSqlDatabase& db)>& use, QString& error);

}  // namespace testsupport
