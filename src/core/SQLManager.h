#pragma once

#include "core/SaveSlot.h"
#include "core/StoredText.h"
#include "engine/base/Ref.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;

namespace torvane {

class EventListener;

/// The save database: key/value rows of text in one SQLite file in the writable folder.
/// Everything saved within one frame of the director reaches the file at once at the frame's end, so that an action
/// that changes several rows is kept whole or not at all. What the file does not take (it is locked by another
/// program, or the disk is full) waits in memory and is written with what later frames save, again in one
/// transaction: the file only ever holds a state that the game held. Saving is tried again about once a second, on
/// going to the background and at the end; what these still cannot write goes with everything else the game holds
/// into a new save, written whole beside the file and put in its place. So does all of it when another program has
/// put a file of its own in the save's place, written into the file, or taken it or its folder away, and at the end
/// when the file, read row by row, does not hold what the game holds. A damaged file (one that fails its check twice
/// with no failed read in between, or whose format SQLite refuses) is set aside and a new one started in its place with
/// the rows of the old one that can still be read. A file that cannot be read for any other reason is left as it is,
/// and the game runs on what it holds.
class SQLManager {
public:
    static constexpr int currentVersion = 4;
    /// The save's file, in the writable directory.
    static inline const std::string databaseFileName = "MyDatabase.db3";

    /// How long the game waits for another program's lock on the file.
    struct Patience {
        /// At start, until the first frame, for a save that cannot be read: its rows are the game's. What the start
        /// writes waits no longer than a frame, as during play.
        std::chrono::milliseconds startWait{30000};
        /// On the way to the background and at the end, unless a try has just failed. What it still cannot write then
        /// is written whole into a new save at once.
        std::chrono::milliseconds lockWait{1500};
        /// During play: no longer than a frame, and what waits is tried again later.
        std::chrono::milliseconds frameWait{16};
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
    /// `whileStarting` is called again and again while the start waits for the save. Once it answers false, the game
    /// is being ended: the start waits no longer, and the file is left as it was.
    SQLManager(bool disabled, Patience patience, std::function<bool()> whileStarting);
    /// Ends as `finish` does, and says which rows could not be written.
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
    /// A row that cannot be read changes nothing: the slot keeps its default, and nothing is written for it.
    template <class T>
    void load(SaveSlot<T>& slot, int sinceVersion) {
        if (isDisabled)
            return;
        if (isNewDatabase || databaseVersion < sinceVersion)
            insert(slot);
        else if (const Read row = readRow(slot.key);
                 row.isKnown && (!row.text || !fromStoredText(*row.text, slot.value)))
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

    /// The last try, as at quit: writes what waits at once, and puts everything the game holds whole into a new save
    /// in the file's place when the file at the save's path does not hold it, or is damaged.
    void finish();

    /// The rows saved and not yet in the file.
    std::size_t countWaiting() const { return waiting.size(); }
    /// The rows that the game holds and the file at the save's path does not hold as the game does, saved or put in
    /// place since: what the next start would not find. Every row of a file that cannot be read counts.
    std::size_t countUnsaved();

private:
    using Clock = std::chrono::steady_clock;

    struct Result {
        int code;
        /// The first column of the first row, when there was one.
        std::optional<std::string> text;
        /// What SQLite said of a failure.
        std::string message = {};
    };

    /// A key's row as far as the game knows it.
    struct Read {
        /// Its text; nothing when it has no row.
        std::optional<std::string> text;
        /// False when the file could not be read and the game does not hold the row either.
        bool isKnown = true;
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

    /// What of the file tells whether another program has written into it since the game did: its header, with the
    /// counter of changes that every commit raises, and its size.
    struct FileMark {
        std::array<char, 100> header{};
        std::int64_t size = 0;
        bool operator==(const FileMark&) const = default;
    };

    /// The file at the save's path, against what the game holds.
    struct Comparison {
        /// The keys of the rows that the file does not hold as the game does; all of them when it cannot be read.
        std::vector<std::string> keys;
        /// Why the file cannot be read, when it cannot.
        std::optional<std::string> unreadable;
        /// It cannot be read because SQLite finds it damaged.
        bool isDamaged = false;
    };

    bool connect();
    /// Sets the connection up as the game uses it.
    void configure();
    /// Opens the save again, where it now lies, keeping the present connection when that cannot be done.
    bool reopen();
    void disconnect();
    /// Called by SQLite while another program holds the file: false when the game waits no longer.
    bool waitForLock(int count);
    /// Why the open file cannot be the save, if it cannot.
    std::optional<std::string> findDamage();
    /// The same, asked again of a new connection: a read that failed once is not yet damage.
    std::optional<std::string> findDamageAgain();
    /// Damage that two looks find with no failed read of the disk in between; at start, reads that fail are tried
    /// again for as long as a lock is waited for.
    std::optional<std::string> findLastingDamage();
    /// At start, while the disk fails reads: waits a moment and keeps the device answering. False when the start
    /// waits no longer.
    bool waitForDisk();
    /// After an answer of damage: sets the file aside when a new look finds it damaged too. True when the save may be
    /// tried again.
    bool mendDamage();
    /// Keeps the damaged file beside the save under a name of its own, and puts in its place a new save that holds
    /// the rows of the damaged one that can still be read. False when it could not: the file is left as it lies, and
    /// it is tried again with what is saved, or at the next start.
    bool setAside(const std::string& damage);
    /// Writes the new save with what the damaged one held, and puts it in the damaged one's place. False when it
    /// could not: nothing changes, and it is tried again with what is saved.
    bool putNewSaveInPlace();
    /// Opens the new save that has just been put in place: the file as the game holds it.
    bool connectToNewSave();
    /// Writes these rows, the first of a key, whole into a new file, and puts it in the save's place, in a folder made
    /// again if it was taken away; first, when `keepsAside` and a file lies there, that file is kept beside it as
    /// `aside`, which stays empty otherwise. What went wrong when it could not be done: nothing has changed then.
    std::optional<std::string> putInPlace(const std::vector<std::pair<std::string, std::string>>& rows, bool keepsAside,
                                          std::string& aside, std::size_t& written);
    /// Everything the game holds, the newest of a key first: what waits, what it has read and written, and what it
    /// took from a damaged file. The defaults that wait to be added where a key has no row are left out.
    std::vector<std::pair<std::string, std::string>> heldRows() const;
    /// Adds those defaults, which come after any other row of their key.
    void appendDefaults(std::vector<std::pair<std::string, std::string>>& rows) const;
    /// The rows that the game holds and the file at the save's path does not hold as the game does.
    Comparison compareWithFile();
    /// The keys of the rows that the game holds and has not written to the file at the save's path.
    std::vector<std::string> unwrittenKeys() const;
    /// What `finish` does; and how the file compares with what the game holds then.
    Comparison end();
    /// Puts what the game holds, with the rows of the file at the save's path that it does not hold, into a new save
    /// in that file's place, keeping a damaged one beside it. `why` says what became of the file.
    bool writeWhole(std::string_view why);
    /// The file that the game writes is still the one at the save's path.
    bool isStillInPlace();
    /// What the file is now, read through the game's own connection; nothing when it cannot be read.
    std::optional<FileMark> markOfFile();
    /// Takes what the file is now as what the game wrote or read last.
    void rememberFile() { fileMark = markOfFile(); }
    /// Within a transaction of the game's: another program has written into the file since the game last did.
    bool isWrittenInto();
    /// On the way to the background with nothing to write: checks, within a transaction of its own, that no other
    /// program has written into the file.
    void checkForOtherWrites();
    /// Whatever is saved may be written: the file could be read, or a new save is due in its place.
    bool mayWrite() const { return database || salvaged || leftDamage || replaced; }
    /// What `attempt` gives, tried again at once while it gives nothing, and at start for as long as the disk fails
    /// its reads.
    template <class Attempt>
    auto readWhileDiskFails(Attempt attempt);
    bool isDatabasePopulated();
    bool createDatabaseContents();

    /// The file in which earlier builds kept beside the save what an end could not write.
    std::string keptPath() const { return databasePath + ".unsaved"; }
    /// Adds what that file holds to what waits, to be written with the start, when it is newer than the save as it
    /// was found (`saveWritten`) and can be read; sets it aside otherwise.
    void takeInKept(const std::optional<std::filesystem::file_time_type>& saveWritten);
    /// Removes it, once its rows are in the save.
    void removeKept();
    /// Removes what earlier builds' commits into the save and that file together left of their own journals.
    void removeSuperJournals();
    /// At start: removes a new save that a crash cut short, and sets aside what lies beside the save under a name that
    /// SQLite takes for its own and is no file.
    void clearTheWay();
    /// Renames a file beside the save that is not read to a name of its own, and says why.
    void setAsideBeside(const std::string& path, std::string_view why);
    /// The game was ended while its start waited: the file is left as it was, and nothing more is read or written.
    void endTheStart();

    void openScope();
    void closeScope(bool keep, Urgency urgency);

    /// Takes a saved row, writes it at once outside every scope, and logs the outcome.
    void saveRow(const std::string& key, std::string text);
    /// Takes a saved row, and writes it at once outside every scope.
    void write(const std::string& key, std::string text, bool replaces);
    /// Adds a row to those that wait, in the place of the one of the same key.
    void keep(const std::string& key, std::string text, bool replaces);
    /// Tries to write every row that waits, in one transaction; again at once, up to `mendsLeft` times, after a refusal
    /// that passes (a failed read, a read-only connection), and into a new save if the file is damaged.
    void writeWaiting(Urgency urgency, int mendsLeft = 2);
    /// The code of the first statement of that try that failed, and what SQLite said of it.
    std::pair<int, std::string> tryToWriteWaiting();
    /// The rows that wait, in the order in which they were first saved.
    std::vector<const Rows::value_type*> waitingInOrder() const;
    /// Whatever is saved now reaches the file with this frame, as far as is known.
    bool isSaving() const { return database && !isFailing; }

    Result execute(const char* statement, std::initializer_list<std::string_view> parameters = {});
    /// Runs a read, and runs it again after a failure that may pass.
    Result read(const char* statement, std::initializer_list<std::string_view> parameters = {});
    /// After a read that failed: true when it is worth trying again.
    bool recover(const Result& failed);
    /// A read of the file. One that finds the file damaged sets it aside; one that fails otherwise closes it.
    std::optional<std::string> query(const char* statement, std::initializer_list<std::string_view> parameters = {});
    /// Closes a file that cannot be read, so that nothing is saved over it.
    void failToRead(int code);
    Read readRow(const std::string& key);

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
    /// A damaged file has been set aside in this run of the game.
    bool hasSetAside = false;
    /// A damaged file whose new save has yet to be put in its place, and what that save will hold.
    struct Salvaged {
        std::string damage;
        std::vector<std::pair<std::string, std::string>> rows;
        /// How many of them were read from the damaged file.
        std::size_t fromFile = 0;
    };
    std::optional<Salvaged> salvaged;
    /// Why a damaged file that could not be set aside during play is damaged: it is tried again with what is saved.
    std::optional<std::string> leftDamage;
    /// The last try to write failed, and the rows wait for the next.
    bool isFailing = false;
    /// What SQLite said of the last try that failed.
    std::string failure;
    Clock::time_point lastTry;
    /// Until the first frame the game is starting, and waits long for its save.
    bool isStarting = true;
    std::function<bool()> whileStarting;
    /// The game was ended while its start waited: nothing is read or written from then on.
    bool isEndedWhileStarting = false;
    /// A write is being tried: at start too, it waits for another program's lock only as long as during play.
    bool isWriting = false;
    Clock::time_point startedAt;
    bool hasSaidItWaits = false;
    int diskWaits = 0;
    /// A read of the disk has failed in this run: the log names that rather than the damage that SQLite takes it for.
    bool hasReadFailed = false;
    /// Why the last new save that was to take the file's place could not.
    std::optional<std::string> wholeFailure;
    /// How long SQLite waits now for another program's lock, and since when it has waited.
    std::chrono::milliseconds lockWait{0};
    Clock::time_point lockedSince;
    /// What waits holds the rows of an earlier end's file, which goes once they are written.
    bool takesInKept = false;
    /// What became of the file at the save's path that is not the game's any more, until a new save with what the
    /// game holds has taken its place.
    std::optional<std::string> replaced;
    /// The rows that the last try added only where missing, and that the file already had.
    std::set<std::string, std::less<>> ignoredInserts;
    /// The file as the game last wrote or read it.
    std::optional<FileMark> fileMark;

    /// Open scopes, the frame's included.
    int scopeDepth = 0;
    bool isInFrame = false;
    Ref<EventListener> frameStart, frameEnd;
};

} // namespace torvane
