// Statistics: the figures the records give the statistics window.
#pragma once

#include <string>
#include <vector>

#include "records/drawncounts.h"
#include "records/gamerecord.h"
#include "records/recordtotals.h"

namespace records {

struct Statistics {
    // How many games the list of the last games holds at most.
    static constexpr int kLastGames = 100;

    // Every game of this run, recorded or not.
    RecordTotals thisRun;
    // Whether the figures below come from the records; when not, why (offReason), and they are
    // empty.
    bool recorded = false;
    std::string offReason;
    // Every game the records hold.
    RecordTotals allTime;
    // The last games recorded, the newest first, each with its card and draw.
    std::vector<GameRecord> lastGames;
    // How often each number was drawn in the games recorded.
    DrawnCounts drawn;
};

}  // namespace records
