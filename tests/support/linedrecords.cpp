// LinedRecords: the store's lines into a list.
#include "linedrecords.h"

namespace testsupport {

LinedRecords::LinedRecords(const std::optional<std::filesystem::path>& file,
                           records::RecordsStore::Opening opening)
    : store(
          file, [this](const std::string& line) { warnings << QString::fromStdString(line); },
          opening) {}

}  // namespace testsupport
