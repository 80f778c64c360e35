// quotedPath: a path as message lines show it.
#pragma once

#include <filesystem>
#include <limits>
#include <string>

#include "services/quoted.h"

namespace services {

// Quoted like a text, but never cut, so that the file is named.
inline std::string quotedPath(const std::filesystem::path& path) {
    return services::quoted(path.native(), std::numeric_limits<std::size_t>::max());
}

}  // namespace services
