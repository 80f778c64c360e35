// LinedRecords: a records store whose lines are kept for the test to read instead of printed.
#pragma once

#include <QStringList>
#include <filesystem>

#include "records/recordsstore.h"

namespace testsupport {

struct LinedRecords {
    explicit LinedRecords(const std::filesystem::path& file);
    LinedRecords(const LinedRecords&) = delete;
    LinedRecords& operator=(const LinedRecords&) = delete;

    QStringList warnings;
    records::RecordsStore store;
};

}  // namespace testsupport
