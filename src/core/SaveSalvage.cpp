#include "core/SaveSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace torvane::salvage {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Where a row was found, from the least to the most sure to be the newest of its rowid.
enum class Place {
    /// A page that the table's tree does not reach in its place, as one that it has given up, or one that a damaged
    /// tree leads to in place of another.
    elsewhere,
    /// SQLite's read of the table.
    sqlite,
    /// A leaf that the table's tree reaches in its place.
    tree,
};

/// A row of the table as it was found, with the rowid that says which of two rows of a key was written last, and
/// where it was found, which says it of two rows of one rowid.
struct Row {
    std::int64_t rowid;
    std::string key;
    std::string value;
    Place place = Place::sqlite;
};
using Rows = std::vector<Row>;

/// A save has some four hundred rows: a damaged one that seems to hold many more is not read on for ever.
constexpr std::size_t mostRows = 100'000;

/// What a read of the file that is no damage can fail of: the file, the memory or the system, and not what the file
/// holds. Nothing can then be told of the rows.
bool isUnreadable(int code) {
    switch (code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOLFS:
    case SQLITE_INTERRUPT:
        return true;
    default:
        return false;
    }
}

/// A read of the table through SQLite.
struct Reading {
    /// The failure that was no damage, if one stopped it.
    int failure = SQLITE_OK;
    /// The page of the table's root, as the schema gives it.
    std::optional<std::size_t> root;
};

/// Its columns 1 and 2, the key and the value, when both are there.
void takeRow(sqlite3_stmt* scan, std::int64_t rowid, Rows& rows) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(scan, 1));
    const std::size_t keyLength = sqlite3_column_bytes(scan, 1);
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(scan, 2));
    if (key && value)
        rows.push_back({rowid, std::string(key, keyLength), std::string(value, sqlite3_column_bytes(scan, 2))});
}

/// How a read of the table from one rowid on ended.
struct Stretch {
    /// It reached the end of the table.
    bool isComplete = false;
    /// The rowid of the last row read.
    std::optional<std::int64_t> last;

    bool isReadable() const { return isComplete || last; }
};

/// Reads the rows from the rowid `from` on, in order, until the end or one that cannot be read; without `rows`, only
/// the first, to see whether anything can be read from there.
Stretch readFrom(sqlite3_stmt* scan, std::int64_t from, Rows* rows, Reading& reading) {
    sqlite3_reset(scan);
    sqlite3_bind_int64(scan, 1, from);
    Stretch stretch;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(scan)) == SQLITE_ROW) {
        stretch.last = sqlite3_column_int64(scan, 0);
        if (!rows)
            return stretch;
        takeRow(scan, *stretch.last, *rows);
        if (rows->size() >= mostRows)
            return stretch;
    }
    stretch.isComplete = result == SQLITE_DONE;
    if (isUnreadable(result))
        reading.failure = result;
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
std::optional<std::int64_t> readableAfter(sqlite3_stmt* scan, std::int64_t unreadable, Reading& reading) {
    constexpr std::int64_t lastRowid = std::numeric_limits<std::int64_t>::max();
    const auto isReadable = [&](std::int64_t from) { return readFrom(scan, from, nullptr, reading).isReadable(); };
    std::int64_t low = unreadable;
    std::optional<std::int64_t> high;
    for (std::uint64_t leap = 1; leap != 0 && !high && low != lastRowid && !reading.failure; leap *= 2) {
        const std::int64_t next = advanced(low, std::min(leap, distance(low, lastRowid)));
        if (isReadable(next))
            high = next;
        else
            low = next;
    }
    if (!high)
        return std::nullopt;
    for (std::uint64_t gap = distance(low, *high); gap > 1 && !reading.failure; gap = distance(low, *high)) {
        const std::int64_t middle = advanced(low, gap / 2);
        (isReadable(middle) ? *high : low) = middle;
    }
    return high;
}

/// Reads a table with rowids in stretches, stepping over the parts that cannot be read.
void scanInStretches(sqlite3_stmt* scan, Rows& rows, Reading& reading) {
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    while (rows.size() < mostRows) {
        const Stretch stretch = readFrom(scan, from, &rows, reading);
        if (reading.failure || stretch.isComplete || stretch.last == std::numeric_limits<std::int64_t>::max())
            return;
        // Damaged pages may even give the rows out of order; the scan only ever goes on.
        if (stretch.last && *stretch.last >= from) {
            from = *stretch.last + 1;
        } else if (const auto next = readableAfter(scan, from, reading); next && !reading.failure) {
            from = *next;
        } else {
            return;
        }
    }
}

// The page scan. It reads the file as SQLite lays it out: pages of one size, the first after a header of 100 bytes;
// each page of a table's leaves holds its rows as cells, each cell the length of its record, its rowid and the record,
// whose tail may go on in a chain of overflow pages. The table's inner pages lead to them: each cell the page of a
// child and the highest rowid under it, and a last child for the rowids above. Every number is checked against the
// bytes that are there.

/// A file that seems to hold far more than a save is only scanned so far.
constexpr std::size_t mostBytes = std::size_t{64} << 20;
constexpr std::size_t fileHeaderSize = 100;
constexpr unsigned char tableLeaf = 0x0d;
constexpr unsigned char tableInner = 0x05;
/// SQLite reads no tree of more levels than this.
constexpr int deepest = 20;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < length; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// SQLite's variable-length integer at `at`, which it passes; nothing when the bytes end within it.
std::optional<std::uint64_t> readVarint(std::string_view bytes, std::size_t& at) {
    std::uint64_t number = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size())
            return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (i == 8)
            return number << 8 | byte;
        number = number << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return number;
    }
    return number;
}

/// The save's two columns, when the record is two texts and nothing else.
std::optional<std::pair<std::string, std::string>> twoTexts(std::string_view record) {
    std::size_t at = 0;
    const auto headerSize = readVarint(record, at);
    if (!headerSize || *headerSize > record.size())
        return std::nullopt;
    std::vector<std::uint64_t> lengths;
    while (at < *headerSize) {
        const auto type = readVarint(record, at);
        // Text has an odd type from 13 on; anything else, or a third column, is not a row of the save.
        if (!type || *type < 13 || *type % 2 == 0 || lengths.size() == 2)
            return std::nullopt;
        lengths.push_back((*type - 13) / 2);
    }
    if (at != *headerSize || lengths.size() != 2 || lengths[0] > record.size() || lengths[1] > record.size() ||
        *headerSize + lengths[0] + lengths[1] != record.size())
        return std::nullopt;
    const std::string_view body = record.substr(at);
    return std::pair{std::string(body.substr(0, lengths[0])), std::string(body.substr(lengths[0], lengths[1]))};
}

class PageScan {
public:
    PageScan(std::string_view bytes, std::size_t pageSize, std::size_t usable)
        : bytes(bytes), pageSize(pageSize), usable(usable) {}

    /// Leaves out the pages of the free list, which may still hold rows deleted long ago: its trunks, and the leaves
    /// that each trunk lists.
    void leaveOutFreePages(std::size_t trunk) {
        while (trunk >= 1 && trunk <= pageCount() && freePages.insert(trunk).second) {
            const std::string_view bytes = page(trunk);
            if (bytes.size() < 8)
                return;
            const std::size_t leaves = std::min<std::size_t>(bigEndian(bytes, 4, 4), (bytes.size() - 8) / 4);
            for (std::size_t leaf = 0; leaf < leaves; ++leaf)
                freePages.insert(bigEndian(bytes, 8 + 4 * leaf, 4));
            trunk = bigEndian(bytes, 0, 4);
        }
    }

    /// Follows the table's tree from its root to the leaves it reaches, with the rowids that the way to each gives it.
    void followTree(std::size_t root) {
        follow(root, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 0);
    }

    /// Every row on a leaf of a table that is not among the free pages.
    void scan(Rows& rows) const {
        for (std::size_t page = 1; page <= pageCount() && rows.size() < mostRows; ++page)
            if (!freePages.contains(page)) {
                const std::size_t first = rows.size();
                scanLeaf(page, rows);
                placeRows(page, std::span(rows).subspan(first));
            }
    }

private:
    /// The rowids from `least` to `most`, both included.
    struct Span {
        std::int64_t least;
        std::int64_t most;
    };

    std::size_t pageCount() const { return (bytes.size() + pageSize - 1) / pageSize; }

    /// Follows a page of the tree that holds rowids from `least` to `most` at the most. An inner page is followed once,
    /// and only through pages of the table's kinds.
    void follow(std::size_t number, std::int64_t least, std::int64_t most, int depth) {
        if (number < 1 || number > pageCount() || freePages.contains(number))
            return;
        const std::string_view bytes = page(number);
        const std::size_t header = number == 1 ? fileHeaderSize : 0;
        if (bytes.size() < header + 12)
            return;
        const auto kind = static_cast<unsigned char>(bytes[header]);
        if (kind == tableLeaf)
            leaves[number].push_back({least, most});
        if (kind != tableInner || depth == deepest || !followed.insert(number).second)
            return;
        const std::size_t cells = bigEndian(bytes, header + 3, 2);
        for (std::size_t cell = 0; cell < cells && header + 14 + 2 * cell <= bytes.size(); ++cell) {
            std::size_t at = bigEndian(bytes, header + 12 + 2 * cell, 2);
            if (at + 4 > bytes.size())
                continue;
            const std::size_t child = bigEndian(bytes, at, 4);
            at += 4;
            const auto highest = readVarint(bytes, at);
            if (!highest)
                continue;
            // A key out of order leads to no rowid.
            const std::int64_t upTo = std::min(static_cast<std::int64_t>(*highest), most);
            if (upTo < least)
                continue;
            follow(child, least, upTo, depth + 1);
            if (upTo == most)
                return;
            least = upTo + 1;
        }
        follow(bigEndian(bytes, header + 8, 4), least, most, depth + 1);
    }

    /// Rows on a leaf that the tree reaches in its place, by a way that gives all their rowids, are the tree's.
    void placeRows(std::size_t number, std::span<Row> found) const {
        const auto ways = leaves.find(number);
        const auto holds = [&](const Span& span) {
            return std::ranges::all_of(
                found, [&](const Row& row) { return row.rowid >= span.least && row.rowid <= span.most; });
        };
        if (ways != leaves.end() && std::ranges::any_of(ways->second, holds))
            for (Row& row : found)
                row.place = Place::tree;
    }

    /// The bytes of a page that are there, up to its usable end.
    std::string_view page(std::size_t number) const {
        const std::size_t start = (number - 1) * pageSize;
        return std::string_view(bytes).substr(start, std::min<std::size_t>(usable, bytes.size() - start));
    }

    void scanLeaf(std::size_t number, Rows& rows) const {
        const std::string_view bytes = page(number);
        const std::size_t header = number == 1 ? fileHeaderSize : 0;
        if (bytes.size() < header + 8 || static_cast<unsigned char>(bytes[header]) != tableLeaf)
            return;
        const std::size_t cells = bigEndian(bytes, header + 3, 2);
        const std::size_t pointersEnd = header + 8 + 2 * cells;
        for (std::size_t cell = 0; cell < cells && header + 10 + 2 * cell <= bytes.size(); ++cell) {
            std::size_t at = bigEndian(bytes, header + 8 + 2 * cell, 2);
            if (at < pointersEnd)
                continue;
            const auto length = readVarint(bytes, at);
            const auto rowid = readVarint(bytes, at);
            if (!length || !rowid || *length > mostBytes)
                continue;
            const std::optional<std::string> record = payload(bytes, at, *length);
            if (!record)
                continue;
            if (auto texts = twoTexts(*record))
                rows.push_back({static_cast<std::int64_t>(*rowid), std::move(texts->first), std::move(texts->second),
                                Place::elsewhere});
        }
    }

    /// The record of `length` bytes that starts at `at` on the page, with the overflow pages its tail lies on.
    std::optional<std::string> payload(std::string_view leaf, std::size_t at, std::size_t length) const {
        // How much of a record stays on a leaf of a table, as SQLite decides it.
        const std::size_t most = usable - 35;
        const std::size_t least = (usable - 12) * 32 / 255 - 23;
        const std::size_t surplus = least + (length - least) % (usable - 4);
        const std::size_t local = length <= most ? length : surplus <= most ? surplus : least;
        const std::size_t end = at + local + (local < length ? 4 : 0);
        if (end > leaf.size())
            return std::nullopt;
        std::string record(leaf.substr(at, local));
        if (local == length)
            return record;
        std::unordered_set<std::size_t> visited;
        for (std::size_t next = bigEndian(leaf, at + local, 4); record.size() < length;) {
            if (next < 1 || next > pageCount() || !visited.insert(next).second)
                return std::nullopt;
            const std::string_view overflow = page(next);
            const std::size_t piece = std::min(length - record.size(), usable - 4);
            if (overflow.size() < 4 + piece)
                return std::nullopt;
            record += overflow.substr(4, piece);
            next = bigEndian(overflow, 0, 4);
        }
        return record;
    }

    std::string_view bytes;
    std::size_t pageSize;
    std::size_t usable;
    std::unordered_set<std::size_t> freePages;
    std::unordered_set<std::size_t> followed;
    /// The leaves that the tree reaches, and the rowids that each way to them gives.
    std::unordered_map<std::size_t, std::vector<Span>> leaves;
};

/// The size of the file's pages, and how much of each SQLite uses, as its header gives them.
std::optional<std::pair<std::size_t, std::size_t>> pageSizeOf(std::string_view bytes) {
    if (bytes.size() < fileHeaderSize || !bytes.starts_with(std::string_view("SQLite format 3\0", 16)))
        return std::nullopt;
    const std::size_t size = bigEndian(bytes, 16, 2) == 1 ? 65536 : bigEndian(bytes, 16, 2);
    const auto reserved = static_cast<unsigned char>(bytes[20]);
    if (size < 512 || size > 65536 || (size & (size - 1)) != 0 || size - reserved < 480)
        return std::nullopt;
    return std::pair{size, size - reserved};
}

/// The file's bytes, as far as a save can reach, read through SQLite's own access to files as any read of the save
/// is. Nothing when the file cannot be opened or read.
std::optional<std::string> readFile(const std::string& path) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (!files)
        return std::nullopt;
    // The name stays valid as long as the file is open, and ends with the two NULs of SQLite's empty parameters.
    std::string name(static_cast<std::size_t>(files->mxPathname) + 2, '\0');
    if (files->xFullPathname(files, path.c_str(), files->mxPathname + 1, name.data()) != SQLITE_OK)
        return std::nullopt;
    std::vector<std::max_align_t> space(files->szOsFile / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    int opened = 0;
    const int result = files->xOpen(files, name.c_str(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened);
    // A file whose methods are set is closed, whether or not it opened.
    const std::unique_ptr<sqlite3_file, void (*)(sqlite3_file*)> closer(file, [](sqlite3_file* file) {
        if (file->pMethods)
            file->pMethods->xClose(file);
    });
    sqlite3_int64 size = 0;
    if (result != SQLITE_OK || file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < 0)
        return std::nullopt;
    std::string bytes(std::min(static_cast<std::size_t>(size), mostBytes), '\0');
    if (!bytes.empty() && file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), 0) != SQLITE_OK)
        return std::nullopt;
    return bytes;
}

/// The table's rows as SQLite reads them from the whole pages of the file: through the table alone in the order of
/// its rowids, so that a damaged index is never followed, and with the schema taken as it is, so that a file cut
/// short still gives its first pages. A page cut in the middle is left to the page scan, which reads only the bytes
/// that are there.
Reading readThroughSqlite(std::string_view bytes, Rows& rows) {
    const auto sizes = pageSizeOf(bytes);
    const std::size_t whole = sizes ? bytes.size() - bytes.size() % sizes->first : 0;
    if (whole == 0)
        return {};
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (result != SQLITE_OK)
        return {.failure = result};
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(whole));
    if (!copy)
        return {.failure = SQLITE_NOMEM};
    std::copy_n(bytes.data(), whole, copy);
    if (const int given = sqlite3_deserialize(database.get(), "main", copy, static_cast<sqlite3_int64>(whole),
                                              static_cast<sqlite3_int64>(whole),
                                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        given != SQLITE_OK)
        return {.failure = given};
    sqlite3_extended_result_codes(database.get(), 1);
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
    Reading reading;
    const auto prepare = [&](const char* statement) {
        sqlite3_stmt* prepared = nullptr;
        if (const int code = sqlite3_prepare_v2(database.get(), statement, -1, &prepared, nullptr); isUnreadable(code))
            reading.failure = code;
        return Statement(prepared, sqlite3_finalize);
    };
    if (const Statement schema =
            prepare("SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = 'Master';");
        schema && sqlite3_step(schema.get()) == SQLITE_ROW && sqlite3_column_int64(schema.get(), 0) > 0)
        reading.root = sqlite3_column_int64(schema.get(), 0);
    if (const Statement scan =
            prepare("SELECT rowid, _id, _value FROM Master NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid;"))
        scanInStretches(scan.get(), rows, reading);
    if (reading.failure || !rows.empty())
        return reading;
    // A view (whose rowids are none), or a table without rowids: read as far as it goes, the later of two rows of a
    // key taken as the newer.
    if (const Statement all = prepare("SELECT NULL, _id, _value FROM Master;")) {
        std::int64_t order = std::numeric_limits<std::int64_t>::min();
        int step = SQLITE_OK;
        while (rows.size() < mostRows && (step = sqlite3_step(all.get())) == SQLITE_ROW)
            takeRow(all.get(), order++, rows);
        if (isUnreadable(step))
            reading.failure = step;
    }
    return reading;
}

/// Adds the rows on the leaves of the file's tables, those that the tree from `root` reaches in their place marked so.
void scanPages(std::string_view bytes, std::optional<std::size_t> root, Rows& rows) {
    if (const auto sizes = pageSizeOf(bytes)) {
        PageScan scan(bytes, sizes->first, sizes->second);
        scan.leaveOutFreePages(bigEndian(bytes, 32, 4));
        if (root)
            scan.followTree(*root);
        scan.scan(rows);
        return;
    }
    // Without its header, the size of the pages is the one that finds the most rows.
    Rows most;
    for (std::size_t size = 512; size <= 65536; size *= 2) {
        Rows found;
        PageScan(bytes, size, size).scan(found);
        if (found.size() > most.size())
            most = std::move(found);
    }
    std::ranges::move(most, std::back_inserter(rows));
}

/// Whether the text is UTF-8 as SQLite's other readers take it: no stray or overlong sequence, no surrogate, nothing
/// past U+10FFFF.
bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80                    ? 1
                           : lead >= 0xc2 && lead <= 0xdf ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
        if (length == 0 || at + length > text.size())
            return false;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xc0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3f);
        }
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
            return false;
        at += length;
    }
    return true;
}

/// One row for each key, the one of the highest rowid and, of one rowid, the one found in the surest place; in the
/// order of their rowids.
Found newestOfEachKey(Rows& rows) {
    std::map<std::string_view, const Row*> newest;
    for (const Row& row : rows) {
        if (!isUtf8(row.key) || !isUtf8(row.value))
            continue;
        // Of two as sure, the first found stays: SQLite's read comes first, then the pages in order.
        const auto [known, isNew] = newest.try_emplace(row.key, &row);
        if (!isNew && std::pair(row.rowid, row.place) > std::pair(known->second->rowid, known->second->place))
            known->second = &row;
    }
    std::vector<const Row*> winners;
    for (const auto& [key, row] : newest)
        winners.push_back(row);
    std::ranges::stable_sort(winners, {}, &Row::rowid);
    Found found;
    for (const Row* row : winners)
        found.emplace_back(row->key, row->value);
    return found;
}

} // namespace

std::optional<Found> readRemains(const std::string& path) {
    // The file is read once, and both readings take the same bytes.
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes)
        return std::nullopt;
    Rows rows;
    const Reading reading = readThroughSqlite(*bytes, rows);
    if (reading.failure)
        return std::nullopt;
    // Every leaf is read page by page as well, whatever SQLite's read gave: a damaged tree may lead it past pages, or
    // to others in their place, without any sign. What it cannot reach, a page given up by the table or a part of it
    // that the file has lost, is found so.
    scanPages(*bytes, reading.root, rows);
    return newestOfEachKey(rows);
}

} // namespace torvane::salvage
