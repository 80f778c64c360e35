// The random source interface's out-of-line destructor, so its vtable lives in one place.
#include "rules/randomsource.h"

namespace rules {

RandomSource::~RandomSource() = default;

}  // namespace rules
