// RowReporter: the adjusted real time of every run, converted to nanoseconds.
#include "rowreporter.h"

namespace bench {

bool RowReporter::ReportContext(const Context&) {
    return true;
}

void RowReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const double toNanoseconds = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        perCall_[run.benchmark_name()] = run.GetAdjustedRealTime() * toNanoseconds;
    }
}

}  // namespace bench
