// The records' schema: its version, the mark that makes a database the game's own, and the steps
// that bring an older database up to the version this program writes.
#pragma once

#include <cstdint>
#include <optional>

class QSqlDatabase;
class QSqlError;

namespace records {

// PRAGMA user_version of the schema this program reads and writes. A database of an older
// version is brought up to it; one of a newer version was written by a newer program.
inline constexpr int kSchemaVersion = 1;
// PRAGMA application_id of the game's database: "VNTR". A database without it, holding tables,
// or with another program's, is not the game's to change.
inline constexpr std::int32_t kApplicationId = 0x564e5452;

// Brings the schema from `version` (0: a new, empty database) to kSchemaVersion, step by step,
// inside the caller's transaction, and marks the database as the game's at kSchemaVersion.
// Returns the first failure.
std::optional<QSqlError> migrate(QSqlDatabase& db, int version);

}  // namespace records
