// Process figures from getrusage, clock_gettime and /proc/self.
#include "procstats.h"

#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <string>

namespace bench {

namespace {

double toSeconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// A "Name:   1234 kB" line of /proc/self/status.
std::int64_t statusKib(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stoll(line.substr(name.size() + 1));
        }
    }
    return -1;
}

}  // namespace

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::int64_t residentKib() {
    return statusKib("VmRSS");
}

std::int64_t peakResidentKib() {
    return statusKib("VmHWM");
}

void resetPeakResident() {
    // Writing 5 to clear_refs resets the peak resident size to the current one.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
