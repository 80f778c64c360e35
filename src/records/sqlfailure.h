// SqlFailure: what went wrong in an SQLite call, sorted by what the records do about it.
#pragma once

#include <string>

class QSqlError;

namespace records {

struct SqlFailure {
    enum class Kind {
        // Another program holds the lock longer than the records wait: try again later.
        Busy,
        // The file is not a database, or a damaged one: set it aside.
        Damaged,
        // Anything else (a full disk, a read-only file system, a file moved meanwhile): the
        // records are off.
        Other,
    };
    Kind kind = Kind::Other;
    // SQLite's own words.
    std::string reason;
};

SqlFailure sqlFailure(const QSqlError& error);

}  // namespace records
