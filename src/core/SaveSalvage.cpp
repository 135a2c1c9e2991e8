#include "core/SaveSalvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace torvane::salvage {

namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Its columns 1 and 2, the key and the value, when both are there.
void takeRow(sqlite3_stmt* scan, Found& found) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(scan, 1));
    const std::size_t keyLength = sqlite3_column_bytes(scan, 1);
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(scan, 2));
    if (key && value)
        found.emplace_back(std::string(key, keyLength), std::string(value, sqlite3_column_bytes(scan, 2)));
}

/// A save has some four hundred rows: a damaged one that seems to hold many more is not read on for ever.
constexpr std::size_t mostRows = 100'000;

/// How a read of the table from one rowid on ended.
struct Stretch {
    /// It reached the end of the table.
    bool isComplete = false;
    /// The rowid of the last row read.
    std::optional<std::int64_t> last;

    bool isReadable() const { return isComplete || last; }
};

/// Reads the rows from the rowid `from` on, in order, until the end or one that cannot be read; without `found`, only
/// the first, to see whether anything can be read from there.
Stretch readFrom(sqlite3_stmt* scan, std::int64_t from, Found* found) {
    sqlite3_reset(scan);
    sqlite3_bind_int64(scan, 1, from);
    Stretch stretch;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(scan)) == SQLITE_ROW) {
        stretch.last = sqlite3_column_int64(scan, 0);
        if (!found)
            return stretch;
        takeRow(scan, *found);
        if (found->size() >= mostRows)
            return stretch;
    }
    stretch.isComplete = result == SQLITE_DONE;
    return stretch;
}

/// Rowids span the whole of a 64-bit integer: the steps between them are counted without a sign, and cannot overflow.
std::uint64_t distance(std::int64_t from, std::int64_t to) {
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
}

std::int64_t advanced(std::int64_t from, std::uint64_t by) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + by);
}

/// The nearest rowid past `unreadable` from which the table can be read again: leaps of growing length find one, and
/// halving the last leap finds the nearest.
std::optional<std::int64_t> readableAfter(sqlite3_stmt* scan, std::int64_t unreadable) {
    constexpr std::int64_t lastRowid = std::numeric_limits<std::int64_t>::max();
    const auto isReadable = [scan](std::int64_t from) { return readFrom(scan, from, nullptr).isReadable(); };
    std::int64_t low = unreadable;
    std::optional<std::int64_t> high;
    for (std::uint64_t leap = 1; leap != 0 && !high && low != lastRowid; leap *= 2) {
        const std::int64_t next = advanced(low, std::min(leap, distance(low, lastRowid)));
        if (isReadable(next))
            high = next;
        else
            low = next;
    }
    if (!high)
        return std::nullopt;
    for (std::uint64_t gap = distance(low, *high); gap > 1; gap = distance(low, *high)) {
        const std::int64_t middle = advanced(low, gap / 2);
        (isReadable(middle) ? *high : low) = middle;
    }
    return high;
}

/// Reads a table with rowids in stretches, stepping over the parts that cannot be read.
void scanInStretches(sqlite3_stmt* scan, Found& found) {
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    while (found.size() < mostRows) {
        const Stretch stretch = readFrom(scan, from, &found);
        if (stretch.isComplete || stretch.last == std::numeric_limits<std::int64_t>::max())
            return;
        // Damaged pages may even give the rows out of order; the scan only ever goes on.
        if (stretch.last && *stretch.last >= from) {
            from = *stretch.last + 1;
        } else if (const auto next = readableAfter(scan, from)) {
            from = *next;
        } else {
            return;
        }
    }
}

/// A path as an SQLite URI that opens the file as it lies: read-only, with no journal played into it and no lock.
std::string asIsUri(const std::string& path) {
    constexpr std::string_view plain = "/._-~";
    std::string uri = "file://";
    std::error_code unseen;
    for (const char c : fs::absolute(path, unseen).string())
        if (std::isalnum(static_cast<unsigned char>(c)) || plain.find(c) != std::string_view::npos)
            uri += c;
        else
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return uri + "?immutable=1";
}

} // namespace

Found readRemains(const std::string& path) {
    Found found;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(asIsUri(path).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (result != SQLITE_OK)
        return found;
    const auto prepare = [&database](const char* statement) {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(database.get(), statement, -1, &prepared, nullptr);
        return Statement(prepared, sqlite3_finalize);
    };
    if (const Statement scan = prepare("SELECT rowid, _id, _value FROM Master WHERE rowid >= ?1 ORDER BY rowid;"))
        scanInStretches(scan.get(), found);
    // A view (whose rowids are none), or a table without rowids: read as far as it goes.
    if (const Statement rows = prepare("SELECT NULL, _id, _value FROM Master;"); found.empty() && rows)
        while (found.size() < mostRows && sqlite3_step(rows.get()) == SQLITE_ROW)
            takeRow(rows.get(), found);
    return found;
}

} // namespace torvane::salvage
