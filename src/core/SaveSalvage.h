#pragma once

#include <string>
#include <utility>
#include <vector>

namespace torvane::salvage {

/// Rows of the save, key and value, as they were found.
using Found = std::vector<std::pair<std::string, std::string>>;

/// The rows of a damaged save that can still be read, by a plain scan of its table rather than through its index.
/// The file is left untouched.
Found readRemains(const std::string& path);

} // namespace torvane::salvage
