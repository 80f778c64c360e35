// RowReporter: a Google Benchmark reporter that keeps each benchmark's time per call.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

class RowReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // Real time per call in nanoseconds, by benchmark name.
    const std::map<std::string, double>& nanosecondsPerCall() const { return perCall_; }

private:
    std::map<std::string, double> perCall_;
};

}  // namespace bench
