// SqlFailure from the result code SQLite gave Qt's driver.
#include "records/sqlfailure.h"

#include <QSqlError>

namespace records {

namespace {

// SQLite's primary result codes, the low byte of an extended one.
constexpr int kPrimaryCodeMask = 0xff;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

}  // namespace

SqlFailure sqlFailure(const QSqlError& error) {
    SqlFailure failure;
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    failure.reason = text.toStdString();
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & kPrimaryCodeMask;
    if (!isNumber) {
        return failure;
    }
    switch (code) {
        case kSqliteBusy:
        case kSqliteLocked:
            failure.kind = SqlFailure::Kind::Busy;
            break;
        case kSqliteCorrupt:
        case kSqliteNotADatabase:
            failure.kind = SqlFailure::Kind::Damaged;
            break;
        default:
            break;
    }
    return failure;
}

}  // namespace records
