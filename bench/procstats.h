// Process figures read from the kernel: processor time, resident memory and a monotonic clock.
#pragma once

#include <cstdint>

namespace bench {

// Processor time (user and system, all threads) this process has used, in seconds.
double cpuSeconds();

// The monotonic clock shared by all processes of the machine, in seconds.
double monotonicSeconds();

// Resident memory of this process now and at its peak (VmRSS, VmHWM), in kibibytes.
std::int64_t residentKib();
std::int64_t peakResidentKib();

// Forgets the peak so far: the next peakResidentKib() starts from what is resident now.
void resetPeakResident();

}  // namespace bench
