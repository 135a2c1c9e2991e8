#pragma once

#include "engine/base/Ref.h"

#include <filesystem>

namespace torvane {

class EventListener;

/// Keeps the save folder to one copy of the game for as long as it lives. It holds locks (`flock`) on the folder and on
/// a file beside the save, which the system lets go of however the process ends, so that a crash never leaves the
/// folder locked. Either lock held by another copy refuses this one, so a lock file that cannot be opened, or that was
/// deleted, lets no second copy in. A folder taken away and made again by the save is locked again.
class SaveLock {
public:
    static constexpr const char* fileName = "torvane.lock";

    /// Makes the folder if it is missing. Throws `std::runtime_error`, naming the folder, when another process holds
    /// either lock. A folder of which neither can be locked for any other reason is only logged: the game goes on.
    explicit SaveLock(const std::filesystem::path& folder);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// Lets go of the locks on what was the folder, and locks the folder that now has its name. Another copy that has
    /// taken it meanwhile is only logged: this one holds the player's progress, and goes on.
    void lockAgain();

private:
    /// Locks the folder; throws as the constructor does.
    void lock();
    void letGo();

    std::filesystem::path folder;
    int folderDescriptor = -1;
    int fileDescriptor = -1;
    Ref<EventListener> folderMade;
};

} // namespace torvane
