// checkRecords: a records database looked at from outside the store, as a test does once the
// programs that wrote it are gone: SQLite's integrity check, the games it holds, and whether its
// summaries agree with them.
#pragma once

#include <QList>
#include <QString>
#include <filesystem>

namespace testsupport {

struct RecordsCheck {
    // "ok" when PRAGMA integrity_check finds nothing wrong, else what it found.
    QString integrity;
    // The ids of the games, in ascending order.
    QList<qint64> ids;
    // Empty when the totals and the drawn counts are what the games add up to; else the first
    // difference.
    QString disagreement;
    // Why the database could not be read, if it could not; the fields above are then empty.
    QString error;
};

// Opens the file through a connection of its own (so that SQLite recovers a write-ahead log that
// a killed program left), reads it and closes it. No store of this process may have it open
// meanwhile.
RecordsCheck checkRecords(const std::filesystem::path& file);

}  // namespace testsupport
