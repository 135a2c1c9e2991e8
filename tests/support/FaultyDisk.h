#pragma once

#include "core/SaveDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace torvane {

/// While it lives, SQLite's files reach the disk through it, and one call on a file whose name ends in `suffix`
/// fails, as a disk or a system that fails once does: the `nth` open, read, write or removal of it (none when `nth` is
/// 0).
class FaultyDisk {
public:
    enum class Call { open, read, write, remove };

    FaultyDisk(std::string suffix, Call call, int nth, int code)
        : suffix(std::move(suffix)), call(call), nth(nth), code(code) {
        // Beneath the layer that counts the reads that fail, as a disk's own failures are.
        real = savedisk::filesBeneath();
        vfs = *real;
        vfs.zName = "faulty";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &FaultyDisk::openFile;
        vfs.xDelete = &FaultyDisk::removeFile;
        savedisk::setFilesBeneath(&vfs);
    }
    ~FaultyDisk() { savedisk::setFilesBeneath(real); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// The next call of that kind fails.
    void failNext() { nth = calls + 1; }
    /// The `nth` call of that kind fails too.
    void failAlso(int nth) { alsoNth = nth; }
    /// At the `nth` call of that kind, as another program may act at that moment, `action` runs first; the call
    /// itself goes on as it would. A removal's action runs once the file is gone, as when a journal's removal has
    /// ended a commit.
    void actAt(int nth, std::function<void()> action) {
        actionNth = nth;
        this->action = std::move(action);
    }
    /// Every call of that kind fails, until told otherwise.
    void failEveryCall(bool fails) { failsEveryCall = fails; }
    /// Only opens with one of these flags count, such as SQLITE_OPEN_READONLY.
    void countOpensWith(int flags) { openFlags = flags; }
    /// How many calls of that kind there were.
    int count() const { return calls; }
    bool hasFailed() const { return calls >= nth; }

private:
    struct File {
        sqlite3_file base;
        FaultyDisk* disk;
        bool isWatched;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

    /// True when this call is the one that fails.
    bool fails(Call made, bool isWatched) {
        if (!isWatched || made != call)
            return false;
        if (++calls == actionNth && action)
            action();
        return calls == nth || calls == alsoNth || failsEveryCall;
    }

    static int removeFile(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        auto& disk = *static_cast<FaultyDisk*>(vfs->pAppData);
        const std::string_view path = name ? name : "";
        const bool isWatched = path.ends_with(disk.suffix);
        std::function<void()> afterwards;
        if (isWatched && disk.call == Call::remove && disk.calls + 1 == disk.actionNth)
            afterwards = std::exchange(disk.action, {});
        if (disk.fails(Call::remove, isWatched))
            return disk.code;
        const int result = disk.real->xDelete(disk.real, name, syncFolder);
        if (afterwards)
            afterwards();
        return result;
    }

    static int openFile(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
        auto& disk = *static_cast<FaultyDisk*>(vfs->pAppData);
        File& file = of(opened);
        file.disk = &disk;
        const std::string_view path = name ? name : "";
        file.isWatched = path.size() >= disk.suffix.size() && path.ends_with(disk.suffix);
        std::memset(file.real(), 0, disk.real->szOsFile);
        opened->pMethods = nullptr;
        if (disk.fails(Call::open, file.isWatched && (disk.openFlags == 0 || (flags & disk.openFlags) != 0)))
            return disk.code;
        const int result = disk.real->xOpen(disk.real, name, file.real(), flags, outFlags);
        if (file.real()->pMethods) {
            disk.methods = *file.real()->pMethods;
            disk.methods.xClose = [](sqlite3_file* closed) {
                return of(closed).real()->pMethods->xClose(of(closed).real());
            };
            disk.methods.xRead = [](sqlite3_file* read, void* into, int amount, sqlite3_int64 at) {
                File& file = of(read);
                if (file.disk->fails(Call::read, file.isWatched))
                    return file.disk->code;
                return file.real()->pMethods->xRead(file.real(), into, amount, at);
            };
            disk.methods.xWrite = [](sqlite3_file* written, const void* from, int amount, sqlite3_int64 at) {
                File& file = of(written);
                if (file.disk->fails(Call::write, file.isWatched))
                    return file.disk->code;
                return file.real()->pMethods->xWrite(file.real(), from, amount, at);
            };
            forward(disk.methods);
            opened->pMethods = &disk.methods;
        }
        return result;
    }

    /// Every other call goes to the real file as it is.
    static void forward(sqlite3_io_methods& methods) {
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return innerOf(f)->xTruncate(of(f).real(), size);
        };
        methods.xSync = [](sqlite3_file* f, int flags) { return innerOf(f)->xSync(of(f).real(), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return innerOf(f)->xFileSize(of(f).real(), size);
        };
        methods.xLock = [](sqlite3_file* f, int lock) { return innerOf(f)->xLock(of(f).real(), lock); };
        methods.xUnlock = [](sqlite3_file* f, int lock) { return innerOf(f)->xUnlock(of(f).real(), lock); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return innerOf(f)->xCheckReservedLock(of(f).real(), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return innerOf(f)->xFileControl(of(f).real(), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return innerOf(f)->xSectorSize(of(f).real()); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return innerOf(f)->xDeviceCharacteristics(of(f).real());
        };
        // Without shared memory or mapping: the save uses neither.
        methods.iVersion = 1;
    }
    static const sqlite3_io_methods* innerOf(sqlite3_file* file) { return of(file).real()->pMethods; }

    std::string suffix;
    Call call;
    int nth;
    int code;
    int calls = 0;
    int alsoNth = 0;
    int actionNth = 0;
    std::function<void()> action;
    std::atomic<bool> failsEveryCall = false;
    int openFlags = 0;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
};

} // namespace torvane
