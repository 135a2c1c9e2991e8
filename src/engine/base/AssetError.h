#pragma once

#include <stdexcept>

namespace torvane {

/// A broken asset. The message names the file and the key; the host prints it and exits.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace torvane
