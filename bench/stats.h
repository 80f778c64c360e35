// Small statistics over repeated measurements.
#pragma once

#include <vector>

namespace bench {

double median(std::vector<double> values);

}  // namespace bench
