#pragma once

#include <filesystem>

namespace torvane {

/// Keeps the save folder to one copy of the game for as long as it lives. It holds a lock (`flock`) on a file beside
/// the save, which the system lets go of however the process ends, so that a crash never leaves the folder locked.
class SaveLock {
public:
    static constexpr const char* fileName = "torvane.lock";

    /// Makes the folder if it is missing. Throws `std::runtime_error`, naming the folder, when another process holds
    /// the lock. A folder that cannot be locked for any other reason is only logged: the game goes on.
    explicit SaveLock(const std::filesystem::path& folder);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace torvane
