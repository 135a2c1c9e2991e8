#include "desktop/SaveLock.h"

#include "core/Events.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace torvane {
namespace {

/// A lock taken, held by its descriptor, or the reason that there is none.
struct Lock {
    int descriptor = -1;
    int why = 0;
};

Lock lockOpened(int descriptor, int whyNotOpened) {
    if (descriptor < 0)
        return {.why = whyNotOpened};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return {.descriptor = descriptor};
    const int why = errno;
    close(descriptor);
    return {.why = why};
}

std::runtime_error inUse(const std::filesystem::path& folder) {
    return std::runtime_error("the save folder " + folder.string() +
                              " is in use by another copy of the game; close that one first, or choose another "
                              "folder with --save-dir");
}

} // namespace

SaveLock::SaveLock(const std::filesystem::path& folder) : folder(folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    lock();
    folderMade = subscribe(events::saveFolderMade, [this] { lockAgain(); });
}

void SaveLock::lockAgain() {
    letGo();
    try {
        lock();
    } catch (const std::runtime_error& inUse) {
        logError("The save's folder has been made again, and {}; this copy goes on with the progress it holds",
                 inUse.what());
    }
}

void SaveLock::lock() {
    // The folder itself is locked first. Every copy that uses it, by whatever path, opens the same folder, which cannot
    // be made unopenable while the game runs in it, as the file beside the save can, and which the save locks again if
    // it has to make it again. Taken first by every copy, it also keeps two copies started at once from taking one lock
    // each and both giving up. Descriptors are not inherited by a program that the game starts, which would otherwise
    // hold the locks after the game ends.
    int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Lock onFolder = lockOpened(descriptor, errno);
    if (onFolder.why == EWOULDBLOCK)
        throw inUse(folder);
    folderDescriptor = onFolder.descriptor;

    // The file is locked as well, for a file system that locks only what is open for writing, which a folder never is.
    const std::filesystem::path file = folder / fileName;
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int whyNotMade = errno;
    if (descriptor < 0)
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const Lock onFile = lockOpened(descriptor, whyNotMade);
    if (onFile.why == EWOULDBLOCK) {
        if (folderDescriptor >= 0)
            close(folderDescriptor);
        throw inUse(folder);
    }
    fileDescriptor = onFile.descriptor;

    // A folder that is missing or takes no new file takes no save either, and the save says so itself.
    if (folderDescriptor < 0 && fileDescriptor < 0 && access(folder.c_str(), W_OK) == 0)
        logWarning("The save folder {} cannot be locked against a second copy of the game: {}", folder.string(),
                   std::strerror(onFile.why));
}

SaveLock::~SaveLock() {
    letGo();
}

void SaveLock::letGo() {
    if (fileDescriptor >= 0)
        close(fileDescriptor);
    if (folderDescriptor >= 0)
        close(folderDescriptor);
    fileDescriptor = folderDescriptor = -1;
}

} // namespace torvane
