// writeWav: saves samples in [-1, 1] as a 16-bit mono PCM wave file.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

// Returns false when the file could not be written.
bool writeWav(const std::string& path, int rate, const std::vector<double>& samples);

}  // namespace soundgen
