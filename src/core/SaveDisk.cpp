/*
 * Registers a layer as SQLite's default access to files, which forwards calls to the access it
 * replaced and notes the reads that fail on the way. watchReads copies that access into `layer`
 * and points its calls at `disk`. When SQLite opens a file, `open` sets a wrapper before the real
 * file and gives it a table of calls, of which only `read` does more than forward. It leaves the
 * count and errno that failedReads and lastReadFailure report.
 */
#include "core/SaveDisk.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>

namespace torvane::savedisk {

namespace {

/// A file as the layer hands it to SQLite: the file of the access beneath follows it in the same block.
struct WatchedFile {
    // Stays the first member: SQLite hands back a pointer to it, which is cast to the whole
    // WatchedFile.
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(WatchedFile) % alignof(sqlite3_int64) == 0, "the file beneath starts aligned");

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->real();
}

const sqlite3_io_methods& beneath(sqlite3_file* file) {
    return *realOf(file)->pMethods;
}

std::atomic<std::uint64_t> failures{0};
std::mutex failureLock;
int lastFailure = 0;

int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 at) {
    // A call that succeeds need not reset errno, so an older error could otherwise pass for the
    // cause of this one.
    errno = 0;
    const int result = beneath(file).xRead(realOf(file), into, amount, at);
    if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ) {
        // Copied before the lock is taken, as locking may change errno.
        const int cause = errno;
        const std::scoped_lock locked(failureLock);
        lastFailure = cause;
        // Raised after the cause is stored and under the same lock: whoever sees the new count and
        // then asks for the cause gets this one or a later one.
        ++failures;
    }
    return result;
}

/// The calls of a file of each version of SQLite's interface: all but the read go to the file beneath as they are.
sqlite3_io_methods methodsOf(int version) {
    sqlite3_io_methods methods{};
    methods.iVersion = version;
    methods.xClose = [](sqlite3_file* f) { return beneath(f).xClose(realOf(f)); };
    methods.xRead = read;
    methods.xWrite = [](sqlite3_file* f, const void* from, int amount, sqlite3_int64 at) {
        return beneath(f).xWrite(realOf(f), from, amount, at);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return beneath(f).xTruncate(realOf(f), size); };
    methods.xSync = [](sqlite3_file* f, int flags) { return beneath(f).xSync(realOf(f), flags); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return beneath(f).xFileSize(realOf(f), size); };
    methods.xLock = [](sqlite3_file* f, int lock) { return beneath(f).xLock(realOf(f), lock); };
    methods.xUnlock = [](sqlite3_file* f, int lock) { return beneath(f).xUnlock(realOf(f), lock); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return beneath(f).xCheckReservedLock(realOf(f), out);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return beneath(f).xFileControl(realOf(f), op, arg);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return beneath(f).xSectorSize(realOf(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) { return beneath(f).xDeviceCharacteristics(realOf(f)); };
    if (version >= 2) {
        methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
            return beneath(f).xShmMap(realOf(f), region, size, extend, memory);
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int count, int flags) {
            return beneath(f).xShmLock(realOf(f), offset, count, flags);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { beneath(f).xShmBarrier(realOf(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int deletes) { return beneath(f).xShmUnmap(realOf(f), deletes); };
    }
    if (version >= 3) {
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int amount, void** pages) {
            return beneath(f).xFetch(realOf(f), at, amount, pages);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* pages) {
            return beneath(f).xUnfetch(realOf(f), at, pages);
        };
    }
    return methods;
}

// Open files point into this table, so it must outlive them; version n stands at index n - 1.
const sqlite3_io_methods versions[] = {methodsOf(1), methodsOf(2), methodsOf(3)};

sqlite3_vfs* disk = nullptr;
sqlite3_vfs layer{};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    // Cleared so that pMethods reads as null below if xOpen fails before setting it.
    std::memset(watched->real(), 0, static_cast<std::size_t>(disk->szOsFile));
    const int result = disk->xOpen(disk, name, watched->real(), flags, outFlags);
    // A file whose calls are set is closed by SQLite, whether or not it opened.
    const sqlite3_io_methods* methods = watched->real()->pMethods;
    // The wrapper offers no calls that the real file lacks: version 2 takes versions[1], and a
    // version 4 is held to 3 and takes versions[2].
    file->pMethods = methods ? &versions[std::clamp(methods->iVersion, 1, 3) - 1] : nullptr;
    return result;
}

} // namespace

void watchReads() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Looked up before the layer is registered: afterwards the default would be the layer
        // itself, and its calls would lead back to themselves.
        disk = sqlite3_vfs_find(nullptr);
        if (!disk)
            return;
        layer = *disk;
        layer.zName = "torvane-watched";
        // SQLite allocates this many bytes for a file, so they must hold the wrapper and the real
        // file behind it.
        layer.szOsFile = static_cast<int>(sizeof(WatchedFile)) + disk->szOsFile;
        layer.pAppData = nullptr;
        layer.pNext = nullptr;
        layer.xOpen = open;
        layer.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return disk->xDelete(disk, name, sync); };
        layer.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return disk->xAccess(disk, name, flags, out);
        };
        layer.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return disk->xFullPathname(disk, name, size, out);
        };
        layer.xDlOpen = [](sqlite3_vfs*, const char* name) { return disk->xDlOpen(disk, name); };
        layer.xDlError = [](sqlite3_vfs*, int size, char* out) { disk->xDlError(disk, size, out); };
        layer.xDlSym = [](sqlite3_vfs*, void* library, const char* name) { return disk->xDlSym(disk, library, name); };
        layer.xDlClose = [](sqlite3_vfs*, void* library) { disk->xDlClose(disk, library); };
        layer.xRandomness = [](sqlite3_vfs*, int size, char* out) { return disk->xRandomness(disk, size, out); };
        layer.xSleep = [](sqlite3_vfs*, int microseconds) { return disk->xSleep(disk, microseconds); };
        layer.xCurrentTime = [](sqlite3_vfs*, double* now) { return disk->xCurrentTime(disk, now); };
        layer.xGetLastError = [](sqlite3_vfs*, int size, char* out) { return disk->xGetLastError(disk, size, out); };
        // An access of an older version may end before these members, so they are not even read;
        // the layer has copied its iVersion and claims no more.
        if (disk->iVersion >= 2)
            layer.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
                return disk->xCurrentTimeInt64(disk, now);
            };
        if (disk->iVersion >= 3) {
            layer.xSetSystemCall = [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
                return disk->xSetSystemCall(disk, name, call);
            };
            layer.xGetSystemCall = [](sqlite3_vfs*, const char* name) { return disk->xGetSystemCall(disk, name); };
            layer.xNextSystemCall = [](sqlite3_vfs*, const char* name) { return disk->xNextSystemCall(disk, name); };
        }
        // The 1 makes it the default, used when a database is opened without naming an access.
        // SQLite keeps the pointer, so `layer` is static.
        sqlite3_vfs_register(&layer, 1);
    });
}

sqlite3_vfs* filesBeneath() {
    watchReads();
    return disk;
}

void setFilesBeneath(sqlite3_vfs* files) {
    // Runs the one-time setup first; otherwise a later watchReads would put the default back over
    // `files`.
    watchReads();
    disk = files;
    // The new access may need more room for a file. Files already open keep working, since their
    // calls go through their own real file and not through `disk`.
    layer.szOsFile = static_cast<int>(sizeof(WatchedFile)) + disk->szOsFile;
}

std::uint64_t failedReads() {
    return failures.load();
}

std::string lastReadFailure() {
    const std::scoped_lock locked(failureLock);
    // 0 stands both for no failure yet and for one that left errno unset.
    return lastFailure != 0 ? std::strerror(lastFailure) : "";
}

} // namespace torvane::savedisk
