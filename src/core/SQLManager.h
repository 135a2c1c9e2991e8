#pragma once

#include "core/SaveSlot.h"
#include "core/StoredText.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;

namespace torvane {

class EventListener;

/// The save database: key/value rows of text in one SQLite file in the writable folder.
/// Everything saved within one frame of the director reaches the file at once at the frame's end, so that an action
/// that changes several rows is kept whole or not at all. A damaged file is set aside and a new one started in its
/// place; a file that cannot be read for any other reason is never written to, and the game runs on its defaults.
/// Once a write or a commit has failed, nothing more is written until the next start.
class SQLManager {
public:
    static constexpr int currentVersion = 4;

    /// Makes everything written during its life one atomic change. Scopes nest, and the outermost one commits: what
    /// was written within it lands whole, or, once any of it has failed, not at all.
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
    ~SQLManager();
    SQLManager(const SQLManager&) = delete;
    SQLManager& operator=(const SQLManager&) = delete;

    /// The stored text of a key, or an empty string.
    std::string getStringValue(const std::string& key);

    /// Adds the slot's row. A row that exists stays as it is, except that a 64-bit value replaces it.
    template <class T>
    void insert(const SaveSlot<T>& slot) {
        writeRow(slot.key, toStoredText(slot.value), std::is_same_v<T, std::int64_t>);
    }

    /// Fills the slot from its row. The slot's present value is its default: it is stored instead when the key is
    /// newer than the file, or when the row is missing or holds no value.
    template <class T>
    void load(SaveSlot<T>& slot, int sinceVersion) {
        if (isNewDatabase || databaseVersion < sinceVersion)
            insert(slot);
        else if (const auto text = readRow(slot.key); !text || !fromStoredText(*text, slot.value))
            writeRow(slot.key, toStoredText(slot.value), true);
    }

    /// Writes the slot's row, adding it when it is missing, and logs the outcome.
    template <class T>
    void save(const SaveSlot<T>& slot) {
        if (!isDisabled)
            checkForErrorInUpdate(slot.key, writeRow(slot.key, toStoredText(slot.value), true));
    }

    /// Reads the file's format version, which decides what `load` takes as new.
    void checkVersion();
    void updateVersion(int version);

private:
    struct Result {
        int code;
        /// The first column of the first row, when there was one.
        std::optional<std::string> text;
    };

    bool connect();
    void disconnect();
    /// Why the open file cannot be the save, if it cannot.
    std::optional<std::string> findDamage();
    /// Keeps the damaged file beside the save under a name of its own, and opens a new save in its place.
    void setAside(const std::string& damage);
    bool isDatabasePopulated();
    bool createDatabaseContents();

    void openScope();
    void closeScope(bool keep);
    /// Opens the scope's transaction at its first write; false once the scope can no longer land whole.
    bool beginWriting();
    /// Gives up what the open scope has written.
    void abandonScope();

    Result execute(const char* statement, std::initializer_list<std::string_view> parameters = {});
    std::optional<std::string> query(const char* statement, std::initializer_list<std::string_view> parameters = {});
    int change(const char* statement, std::initializer_list<std::string_view> parameters = {});
    std::optional<std::string> readRow(const std::string& key);
    int writeRow(const std::string& key, const std::string& text, bool replace);
    /// A change of a row, within the open scope if there is one.
    int write(const char* statement, std::initializer_list<std::string_view> parameters);

    void checkForErrorInUpdate(const std::string& key, int result);
    void reportFailure(std::string_view what, int result);

    bool isNewDatabase = true;
    bool isDisabled;
    int databaseVersion = 1;
    sqlite3* database = nullptr;
    std::string databaseFileName = "MyDatabase.db3";
    std::string databasePath;
    bool hasReportedFailure = false;
    /// A write or a commit has failed: the file keeps what it held then, and no later save reaches it.
    bool hasFailedToWrite = false;

    /// Open scopes, the frame's included.
    int scopeDepth = 0;
    /// The scopes' transaction has begun.
    bool isWriting = false;
    bool isInFrame = false;
    Ref<EventListener> frameStart, frameEnd;
};

} // namespace torvane
