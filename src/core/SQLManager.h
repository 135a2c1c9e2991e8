#pragma once

#include "core/SaveSlot.h"
#include "core/StoredText.h"
#include "engine/base/Ref.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct sqlite3;

namespace torvane {

class EventListener;

/// The save database: key/value rows of text in one SQLite file in the writable folder.
/// Everything saved within one frame of the director reaches the file at once at the frame's end, so that an action
/// that changes several rows is kept whole or not at all. What the file does not take (it is locked by another
/// program, or the disk is full) waits in memory and is written with what later frames save, again in one
/// transaction: the file only ever holds a state that the game held. Saving is tried again about once a second, on
/// going to the background and at the end. A damaged file is set aside and a new one started in its place with the
/// rows of the old one that can still be read. A file that cannot be read for any other reason, or can never be
/// written, is left as it is, and the game runs on what it holds.
class SQLManager {
public:
    static constexpr int currentVersion = 4;
    /// The save's file, in the writable directory.
    static inline const std::string databaseFileName = "MyDatabase.db3";

    /// How long the game waits on the file.
    struct Patience {
        /// For another program's lock on the file, at a write that is not a retry.
        std::chrono::milliseconds lockWait{2000};
        /// Between two tries while the file refuses what is saved. Going to the background and the end try at once.
        std::chrono::milliseconds retryPace{1000};
    };

    /// Makes everything written during its life one atomic change. Scopes nest, and the outermost one writes: what
    /// was saved within it lands whole, or waits whole. The frame's scope is paced while saving fails; any other
    /// outermost scope (the start-up's load, going to the background) tries at once.
    class Transaction {
    public:
        explicit Transaction(SQLManager& manager);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SQLManager& manager;
    };

    /// A disabled manager touches no file and leaves every slot as it is.
    explicit SQLManager(bool disabled);
    SQLManager(bool disabled, Patience patience);
    /// Tries once more to write what waits, and says how much could not be.
    ~SQLManager();
    SQLManager(const SQLManager&) = delete;
    SQLManager& operator=(const SQLManager&) = delete;

    /// The stored text of a key, or an empty string. A row that waits to be written reads as it will be.
    std::string getStringValue(const std::string& key);

    /// Adds the slot's row. A row that exists stays as it is, except that a 64-bit value replaces it.
    template <class T>
    void insert(const SaveSlot<T>& slot) {
        if (!isDisabled)
            write(slot.key, toStoredText(slot.value), std::is_same_v<T, std::int64_t>);
    }

    /// Fills the slot from its row. The slot's present value is its default: it is stored instead when the key is
    /// newer than the file, or when the row is missing or holds no value.
    template <class T>
    void load(SaveSlot<T>& slot, int sinceVersion) {
        if (isDisabled)
            return;
        if (isNewDatabase || databaseVersion < sinceVersion)
            insert(slot);
        else if (const auto text = readRow(slot.key); !text || !fromStoredText(*text, slot.value))
            write(slot.key, toStoredText(slot.value), true);
    }

    /// Writes the slot's row, adding it when it is missing, and logs the outcome.
    template <class T>
    void save(const SaveSlot<T>& slot) {
        if (!isDisabled)
            saveRow(slot.key, toStoredText(slot.value));
    }

    /// Reads the file's format version, which decides what `load` takes as new.
    void checkVersion();
    void updateVersion(int version);

    /// The rows saved and not yet in the file.
    std::size_t countWaiting() const { return waiting.size(); }

private:
    using Clock = std::chrono::steady_clock;

    struct Result {
        int code;
        /// The first column of the first row, when there was one.
        std::optional<std::string> text;
    };

    /// A saved row on its way to the file.
    struct WaitingRow {
        std::string text;
        /// It is written over the file's row; otherwise it is added only where the file has none.
        bool replaces;
        /// Rows are written in the order in which they were first saved.
        std::uint64_t order;
    };
    using Rows = std::map<std::string, WaitingRow, std::less<>>;

    /// How hard to try.
    enum class Urgency { paced, atOnce };

    bool connect();
    void disconnect();
    /// Why the open file cannot be the save, if it cannot.
    std::optional<std::string> findDamage();
    /// Keeps the damaged file beside the save under a name of its own, and puts in its place a new save that holds
    /// the rows of the damaged one that can still be read. False when it could not: nothing is written, and the file
    /// is left as it lies for the next start to try again.
    bool setAside(const std::string& damage);
    bool isDatabasePopulated();
    bool createDatabaseContents();

    void openScope();
    void closeScope(bool keep, Urgency urgency);

    /// Takes a saved row, writes it at once outside every scope, and logs the outcome.
    void saveRow(const std::string& key, std::string text);
    /// Takes a saved row, and writes it at once outside every scope.
    void write(const std::string& key, std::string text, bool replaces);
    /// Adds a row to those that wait, in the place of the one of the same key.
    void keep(const std::string& key, std::string text, bool replaces);
    /// Tries to write every row that waits, in one transaction; into a new save, once, if that finds the file damaged.
    void writeWaiting(Urgency urgency, bool mayMend = true);
    /// The code of the first statement of that try that failed, and what SQLite said of it.
    std::pair<int, std::string> tryToWriteWaiting();
    /// Whatever is saved now reaches the file with this frame, as far as is known.
    bool isSaving() const { return database && !cannotWrite && !isFailing; }

    Result execute(const char* statement, std::initializer_list<std::string_view> parameters = {});
    /// A read of the file. One that finds the file damaged sets it aside; one that fails otherwise closes it.
    std::optional<std::string> query(const char* statement, std::initializer_list<std::string_view> parameters = {});
    /// Sets a damaged file aside; closes one that cannot be read for another reason.
    void failToRead(int code);
    std::optional<std::string> readRow(const std::string& key);

    void checkForErrorInUpdate(const std::string& key, int result);
    /// Says once that nothing more is saved.
    void reportFailure(std::string_view what, int result);

    bool isNewDatabase = true;
    bool isDisabled;
    int databaseVersion = 1;
    sqlite3* database = nullptr;
    std::string databasePath;
    Patience patience;
    bool hasReportedFailure = false;

    /// Saved and not yet in the file.
    Rows waiting;
    /// What waited when the outermost scope made its first save, for a frame cut short.
    std::optional<Rows> waitingBeforeScope;
    std::uint64_t nextOrder = 0;
    /// The file has no table yet: the next write makes it.
    bool needsTable = false;
    /// The file's rows as far as this run of the game has read or written them: a damaged file gives them to the new
    /// one where a scan of its table cannot reach them.
    std::map<std::string, std::string, std::less<>> rowsRead;
    /// The file is read-only: nothing reaches it.
    bool cannotWrite = false;
    /// A damaged file has been set aside in this run of the game.
    bool hasSetAside = false;
    /// The last try to write failed, and the rows wait for the next.
    bool isFailing = false;
    /// What SQLite said of the last try that failed.
    std::string failure;
    Clock::time_point lastTry;

    /// Open scopes, the frame's included.
    int scopeDepth = 0;
    bool isInFrame = false;
    Ref<EventListener> frameStart, frameEnd;
};

} // namespace torvane
