#include "desktop/SaveLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace torvane {

SaveLock::SaveLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / fileName;
    // Not inherited by a program that the game starts, which would otherwise hold the lock after the game has ended.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const int whyNotMade = errno;
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            // A folder that is missing or takes no new file takes no save either, and the save says so itself.
            const bool isFolderClosed =
                whyNotMade == EACCES || whyNotMade == EROFS || whyNotMade == ENOENT || whyNotMade == ENOTDIR;
            if (!isFolderClosed || access(folder.c_str(), W_OK) == 0)
                logWarning("The save folder {} cannot be locked against a second copy of the game: {}", folder.string(),
                           std::strerror(whyNotMade));
            return;
        }
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int why = errno;
    close(descriptor);
    descriptor = -1;
    if (why == EWOULDBLOCK)
        throw std::runtime_error("the save folder " + folder.string() +
                                 " is in use by another copy of the game; close that one first, or choose another "
                                 "folder with --save-dir");
    logWarning("The save folder {} cannot be locked against a second copy of the game: {}", folder.string(),
               std::strerror(why));
}

SaveLock::~SaveLock() {
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace torvane
