// A random source that replays a script of values.
#include "scriptedrandom.h"

#include <utility>

namespace testsupport {

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

double ScriptedRandom::next() {
    const std::size_t index = taken_++;
    if (values_.empty()) {
        return 0.0;
    }
    return index < values_.size() ? values_[index] : values_.back();
}

void ScriptedRandom::reseed() {
    ++reseeds_;
}

}  // namespace testsupport
