// Preloaded into the real game by the host tests. It counts the moments at which SQLite makes a change of the save
// durable: each sync of a file in the save folder (the folder itself included), and each deletion of a journal there,
// which is what commits. With TORVANE_KILL_LOG it writes one line for each; with TORVANE_KILL_AT=N the process ends
// at once, as a crash would end it, just before the Nth, or just after it with TORVANE_KILL_AFTER=1.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int killedStatus = 86;

const std::string& folder() {
    static const std::string path = [] {
        const char* chosen = std::getenv("TORVANE_KILL_FOLDER");
        return std::string(chosen ? chosen : "");
    }();
    return path;
}

bool isInFolder(const std::string& path) {
    return !folder().empty() && (path == folder() || path.starts_with(folder() + "/"));
}

std::string pathOf(int descriptor) {
    std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char target[4096];
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

std::atomic<long> moments{0};

/// Counts a moment, and ends the process if it is the one asked for and it is to end before it. Gives whether it is
/// to end once the moment has passed.
bool reach(const char* kind, const std::string& path) {
    const long moment = ++moments;
    if (const char* log = std::getenv("TORVANE_KILL_LOG")) {
        const std::string line = std::to_string(moment) + " " + kind + " " + path + "\n";
        const int file = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (file >= 0) {
            [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
            close(file);
        }
    }
    const char* at = std::getenv("TORVANE_KILL_AT");
    if (!at || std::atol(at) != moment)
        return false;
    const char* after = std::getenv("TORVANE_KILL_AFTER");
    if (!after || std::strcmp(after, "1") != 0)
        _exit(killedStatus);
    return true;
}

/// Runs the real call, then ends the process if the moment asked so.
int pass(bool isLast, int result) {
    if (isLast)
        _exit(killedStatus);
    return result;
}

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor) {
    static auto* real = next<int(int)>("fsync");
    const std::string path = pathOf(descriptor);
    const bool isLast = isInFolder(path) && reach("sync", path);
    return pass(isLast, real(descriptor));
}

extern "C" int fdatasync(int descriptor) {
    static auto* real = next<int(int)>("fdatasync");
    const std::string path = pathOf(descriptor);
    const bool isLast = isInFolder(path) && reach("sync", path);
    return pass(isLast, real(descriptor));
}

extern "C" int unlink(const char* path) {
    static auto* real = next<int(const char*)>("unlink");
    const std::string name = path;
    const bool isLast = isInFolder(name) && name.ends_with("-journal") && reach("commit", name);
    return pass(isLast, real(path));
}
