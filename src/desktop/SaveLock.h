#pragma once

#include <filesystem>

namespace torvane {

/// Keeps the save folder to one copy of the game for as long as it lives. It holds locks (`flock`) on the folder and on
/// a file beside the save, which the system lets go of however the process ends, so that a crash never leaves the
/// folder locked. Either lock held by another copy refuses this one, so a lock file that cannot be opened, or that was
/// deleted, lets no second copy in.
class SaveLock {
public:
    static constexpr const char* fileName = "torvane.lock";

    /// Makes the folder if it is missing. Throws `std::runtime_error`, naming the folder, when another process holds
    /// either lock. A folder of which neither can be locked for any other reason is only logged: the game goes on.
    explicit SaveLock(const std::filesystem::path& folder);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int folderDescriptor = -1;
    int fileDescriptor = -1;
};

} // namespace torvane
