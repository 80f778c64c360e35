// LinedRecords: a records store whose lines are kept for the test to read instead of printed.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

#include "records/recordsstore.h"

namespace testsupport {

struct LinedRecords {
    // No file: the records are off from the start, as for a player without a home folder.
    explicit LinedRecords(
        const std::optional<std::filesystem::path>& file,
        records::RecordsStore::Opening opening = records::RecordsStore::Opening::Now);
    LinedRecords(const LinedRecords&) = delete;
    LinedRecords& operator=(const LinedRecords&) = delete;

    QStringList warnings;
    records::RecordsStore store;
};

}  // namespace testsupport
