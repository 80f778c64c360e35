// FrmKeno's records: the statistics window over the records store, its figures read anew at each
// opening, and its reset.
#include "game/frmkeno.h"
#include "records/recordsstore.h"
#include "windows/statisticswindow.h"

namespace game {

windows::StatisticsWindow& FrmKeno::statisticsWindow() {
    if (statistics_ == nullptr) {
        statistics_ = std::make_unique<windows::StatisticsWindow>(
            this, [this] { return records_.statistics(); }, [this] { return records_.reset(); });
    }
    return *statistics_;
}

void FrmKeno::showStatistics() {
    if (allowed(rules::Command::Statistics)) {
        statisticsWindow().open();
    }
}

}  // namespace game
