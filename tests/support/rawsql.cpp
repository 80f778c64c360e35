// rawSql: a connection of a name of its own for each call.
#include "rawsql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace testsupport {

bool withConnection(const std::filesystem::path& file,
                    const std::function<void(QSqlDatabase& db)>& use, QString& error) {
    static int connections = 0;
    // Qt finds connections by name, and adding one under a name in use replaces the old one, so
    // the counter gives raw-sql-1, raw-sql-2 and so on.
    const QString name = QString("raw-sql-%1").arg(++connections);
    bool opened = false;
    {
        // The inner block ends db's life before removeDatabase runs; Qt warns that the connection
        // is still in use while a handle to it remains.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(QString::fromStdString(file.native()));
        opened = db.open();
        if (opened) {
            use(db);
        } else {
            error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return opened;
}

RawSql rawSql(const std::filesystem::path& file, const QStringList& statements) {
    RawSql result;
    withConnection(
        file,
        [&](QSqlDatabase& db) {
            for (const QString& statement : statements) {
                QSqlQuery query(db);
                if (!query.exec(statement)) {
                    result.error = statement + ": " + query.lastError().text();
                    return;
                }
                // Each statement drops the rows of the one before, so a SELECT followed by an
                // UPDATE leaves the list empty.
                result.values.clear();
                while (query.next()) {
                    result.values << query.value(0);
                }
            }
        },
        result.error);
    return result;
}

}  // namespace testsupport
