#include "core/SaveSalvage.h"

#include "core/LogCapture.h"
#include "core/SQLManager.h"
#include "engine/files/Files.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"
#include "support/SaveFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <gmock/gmock.h>

#include <set>

namespace torvane {
namespace {

namespace fs = std::filesystem;
using salvage::readRemains;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::size_t pageSize = 512;

/// The rows found, which must hold each key once.
Rows asRows(const salvage::Found& found) {
    Rows rows;
    for (const auto& [key, value] : found)
        EXPECT_TRUE(rows.emplace(key, value).second) << key << " is carried twice";
    return rows;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string overwritten(std::string bytes, const std::set<std::size_t>& pages) {
    for (const std::size_t page : pages)
        bytes.replace((page - 1) * pageSize, pageSize, pageSize, '\xff');
    return bytes;
}

std::size_t bigEndian(const std::string& bytes, std::size_t at, std::size_t length) {
    std::size_t number = 0;
    for (std::size_t i = 0; i < length; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// Where an inner page of the table keeps the pages of its children: in each cell, and the last in its header.
std::vector<std::size_t> childPointers(const std::string& bytes, std::size_t page) {
    const std::size_t start = (page - 1) * pageSize;
    std::vector<std::size_t> pointers;
    for (std::size_t cell = 0; cell < bigEndian(bytes, start + 3, 2); ++cell)
        pointers.push_back(start + bigEndian(bytes, start + 12 + 2 * cell, 2));
    pointers.push_back(start + 8);
    return pointers;
}

/// The second column of each row that a query selects, as numbers.
std::set<std::size_t> pageNumbers(const fs::path& file, const std::string& query) {
    std::set<std::size_t> pages;
    for (const auto& [number, unused] : runSql(file, query))
        pages.insert(std::stoul(number));
    return pages;
}

/// A save of small pages, so that its rows lie on many leaves under two levels of the table's tree, one of them long
/// enough to go on over pages of its own.
Rows writeManyPagedSave(const fs::path& file) {
    Rows rows;
    for (int level = 0; level < 240; ++level)
        for (int star = 0; star < 3; ++star)
            rows[fmt::format("levelStarStat-{}-{}", level, star)] = fmt::format("{:0>40}", level * 3 + star);
    rows["playerName"] = std::string(2000, 'p');
    fs::remove(file);
    runSql(file,
           fmt::format("PRAGMA page_size = {}; CREATE TABLE Master (_id TEXT PRIMARY KEY, _value TEXT);", pageSize));
    storeRows(file, rows);
    EXPECT_EQ(runSql(file, "SELECT max(depth), '' FROM (SELECT length(path) - length(replace(path, '/', '')) AS depth "
                           "FROM dbstat WHERE name = 'Master')")
                  .begin()
                  ->first,
              "3");
    return rows;
}

/// The pages that each row of the table lies on: its leaf, and the pages that its record goes on over.
std::map<std::string, std::set<std::size_t>> pagesOfRows(const fs::path& file) {
    // Paths of pages in the tree sort as the tree goes, and so do the rows on its leaves.
    const Rows leaves =
        runSql(file, "SELECT path, pageno || ' ' || ncell FROM dbstat WHERE name = 'Master' AND pagetype = 'leaf'");
    const Rows keys = runSql(file, "SELECT printf('%012d', rowid), _id FROM Master");
    std::map<std::string, std::set<std::size_t>> pages;
    std::map<std::string, std::string> keyOfCell;
    auto key = keys.begin();
    for (const auto& [path, leaf] : leaves) {
        std::size_t page = 0, cells = 0;
        std::istringstream(leaf) >> page >> cells;
        for (std::size_t cell = 0; cell < cells && key != keys.end(); ++cell, ++key) {
            pages[key->second].insert(page);
            keyOfCell[fmt::format("{}{:03x}", path, cell)] = key->second;
        }
    }
    EXPECT_EQ(key, keys.end());
    for (const auto& [path, page] :
         runSql(file, "SELECT path, pageno FROM dbstat WHERE name = 'Master' AND pagetype = 'overflow'"))
        pages[keyOfCell.at(path.substr(0, path.find('+')))].insert(std::stoul(page));
    return pages;
}

class SaveSalvageTest : public EngineFixture {
protected:
    SaveSalvageTest() { files::setWritablePath(temporaryFolder.string()); }

    const fs::path file = temporaryFolder / "MyDatabase.db3";
};

TEST_F(SaveSalvageTest, EveryRowOnAnIntactPageOfTheTableIsCarried) {
    const Rows rows = writeManyPagedSave(file);
    const std::string whole = readBytes(file);
    const auto pagesOf = pagesOfRows(file);
    const std::size_t pages = whole.size() / pageSize;
    const std::set<std::size_t> indexPages =
        pageNumbers(file, "SELECT pageno, '' FROM dbstat WHERE name = 'sqlite_autoindex_Master_1'");
    const std::set<std::size_t> tableRoot =
        pageNumbers(file, "SELECT rootpage, '' FROM sqlite_master WHERE name = 'Master'");
    const std::set<std::size_t> interior =
        pageNumbers(file, "SELECT pageno, '' FROM dbstat WHERE name = 'Master' AND pagetype = 'internal'");

    struct Case {
        std::string name;
        std::string bytes;
        /// The pages that are gone, or no longer what they were.
        std::set<std::size_t> lost;
    };
    std::vector<Case> cases = {
        {"the schema overwritten", overwritten(whole, {1}), {1}},
        {"the index overwritten", overwritten(whole, indexPages), indexPages},
        {"the root of the table overwritten", overwritten(whole, tableRoot), tableRoot},
        {"every inner page of the table overwritten", overwritten(whole, interior), interior},
    };
    // A damaged root that SQLite reads without a sign of it: as a leaf, or with a child that leads to another page.
    const std::size_t root = *tableRoot.begin();
    std::string leaf = whole;
    leaf[(root - 1) * pageSize] = '\x0d';
    cases.push_back({"the root taken for a leaf", leaf, tableRoot});
    const std::vector<std::size_t> pointers = childPointers(whole, root);
    for (std::size_t child = 0; child < pointers.size(); ++child)
        for (const std::size_t page : {std::size_t{0}, bigEndian(whole, pointers[(child + 1) % pointers.size()], 4),
                                       *indexPages.begin(), root, pages + 1}) {
            std::string led = whole;
            for (std::size_t i = 0; i < 4; ++i)
                led[pointers[child] + i] = static_cast<char>(page >> (24 - 8 * i));
            cases.push_back({fmt::format("child {} of the root led to page {}", child, page), led, tableRoot});
        }
    // Every bit of its header, of the places of its cells and of the cells.
    const std::size_t headerEnd = 12 + 2 * (pointers.size() - 1);
    const std::size_t cellsStart = bigEndian(whole, (root - 1) * pageSize + 5, 2);
    for (std::size_t at = 0; at < pageSize; at = at + 1 == headerEnd ? cellsStart : at + 1)
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = whole;
            flipped[(root - 1) * pageSize + at] ^= static_cast<char>(1 << bit);
            cases.push_back({fmt::format("bit {} of byte {} of the root flipped", bit, at), flipped, tableRoot});
        }
    for (std::size_t kept = 1; kept < pages; ++kept) {
        std::set<std::size_t> after;
        for (std::size_t page = kept + 1; page <= pages; ++page)
            after.insert(page);
        cases.push_back({fmt::format("cut after page {}", kept), whole.substr(0, kept * pageSize), after});
        cases.push_back(
            {fmt::format("cut within page {}", kept + 1), whole.substr(0, kept * pageSize + pageSize / 2), after});
    }

    for (const auto& [name, bytes, lost] : cases) {
        writeBytes(file, bytes);
        const auto found = readRemains(file.string());
        ASSERT_TRUE(found) << name;
        const Rows carried = asRows(*found);
        for (const auto& [key, value] : carried)
            EXPECT_EQ(value, rows.at(key)) << name << ": " << key;
        std::vector<std::string> missing;
        for (const auto& [key, on] : pagesOf)
            if (std::ranges::none_of(on, [&](std::size_t page) { return lost.contains(page); }) &&
                !carried.contains(key))
                missing.push_back(key);
        EXPECT_THAT(missing, IsEmpty()) << name;
        EXPECT_TRUE(readBytes(file) == bytes) << name << ": the file is left as it lies";
    }
}

/// Changes the first letter of the key in the index's entry of that key, which holds after a header of three bytes
/// (its size, the key's type and the row number's) the key and the row's number: a lookup then no longer finds the
/// row, and a write of the key adds a second one.
std::string withIndexEntryChanged(std::string bytes, const std::string& key) {
    const auto keyType = static_cast<char>(2 * key.size() + 13);
    for (std::size_t at = bytes.find(key, 3); at != std::string::npos; at = bytes.find(key, at + 1))
        if (bytes[at - 3] == '\x03' && bytes[at - 2] == keyType && bytes[at - 1] >= 1 && bytes[at - 1] <= 9) {
            ++bytes[at];
            return bytes;
        }
    ADD_FAILURE() << "no index entry of " << key;
    return bytes;
}

/// A save of a few pages of rows, and the one row of `key`.
Rows writeSaveWith(const fs::path& file, const std::string& key, const std::string& value) {
    Rows rows = {{key, value}};
    for (int level = 0; level < 100; ++level)
        for (int star = 0; star < 3; ++star)
            rows[fmt::format("levelStarStat-{}-{}", level, star)] = "1";
    writeRows(file, rows);
    return rows;
}

TEST_F(SaveSalvageTest, TheNewestRowOfAKeyWins) {
    Rows rows = writeSaveWith(file, "coins", "66");
    writeBytes(file, withIndexEntryChanged(readBytes(file), "coins"));
    runSql(file,
           "INSERT INTO Master VALUES ('coins', '118161') ON CONFLICT (_id) DO UPDATE SET _value = excluded._value;");
    ASSERT_EQ(runSql(file, "SELECT count(*), '' FROM Master NOT INDEXED WHERE _id = 'coins'").begin()->first, "2");
    const std::string twice = readBytes(file);
    rows["coins"] = "118161";

    // Through SQLite's reading of the table, and page by page where the table's root is gone.
    const std::size_t root =
        std::stoul(runSql(file, "SELECT rootpage, '' FROM sqlite_master WHERE name = 'Master'").begin()->first);
    constexpr std::size_t usualPage = 4096;
    for (const std::string& bytes :
         {twice, std::string(twice).replace((root - 1) * usualPage, usualPage, usualPage, '\0')}) {
        writeBytes(file, bytes);
        const auto found = readRemains(file.string());
        ASSERT_TRUE(found);
        EXPECT_EQ(asRows(*found), rows);
    }
}

TEST_F(SaveSalvageTest, OfOneRowidTheRowOnTheLeafThatTheTreeLeadsToWins) {
    Rows rows = writeSaveWith(file, "totalNumberOfGames", "66");
    const auto pagesOf = pagesOfRows(file);
    const Rows leaves =
        runSql(file, "SELECT path, pageno FROM dbstat WHERE name = 'Master' AND pagetype = 'leaf' ORDER BY path");
    const std::size_t first = std::stoul(leaves.begin()->second);
    const std::size_t last = *pagesOf.at("totalNumberOfGames").begin();
    ASSERT_NE(first, last);
    constexpr std::size_t usualPage = 4096;
    const std::string stale = readBytes(file).substr((last - 1) * usualPage, usualPage);
    runSql(file, "UPDATE Master SET _value = '67' WHERE _id = 'totalNumberOfGames';");
    rows["totalNumberOfGames"] = "67";

    // The old leaf is written over the first, which the tree still leads to and SQLite reads before the new one.
    writeBytes(file, readBytes(file).replace((first - 1) * usualPage, usualPage, stale));
    const auto found = readRemains(file.string());
    ASSERT_TRUE(found);
    const Rows carried = asRows(*found);
    std::erase_if(rows, [&](const auto& row) { return pagesOf.at(row.first).contains(first); });
    EXPECT_EQ(carried, rows);
}

TEST_F(SaveSalvageTest, ARowThatIsNoValidUtf8IsLeftOut) {
    writeRows(file, {{"coins", "5"}, {"stars", "3"}, {"feather", "2"}, {"nameOfTheNest", "آشیانه"}});
    std::string bytes = readBytes(file);
    // One bit flipped in the table's row of stars, in its key, and in the value of feather.
    const std::size_t stars = bytes.find("stars3");
    const std::size_t feather = bytes.find("feather2");
    ASSERT_NE(stars, std::string::npos);
    ASSERT_NE(feather, std::string::npos);
    bytes[stars + 2] ^= '\x80';
    bytes[feather + 7] ^= '\x80';
    writeBytes(file, bytes);
    const auto found = readRemains(file.string());
    ASSERT_TRUE(found);
    EXPECT_EQ(asRows(*found), (Rows{{"coins", "5"}, {"nameOfTheNest", "آشیانه"}}));
}

TEST_F(SaveSalvageTest, ADamagedSaveThatCannotBeReadStaysForTheNextStart) {
    EXPECT_EQ(readRemains((temporaryFolder / "none").string()), std::nullopt);
    EXPECT_EQ(readRemains(temporaryFolder.string()), std::nullopt) << "a folder";

    const Rows rows = writeSaveWith(file, "coins", "6605");
    const std::string damaged = withIndexEntryChanged(readBytes(file), "coins");
    writeBytes(file, damaged);
    {
        // Read-only opens of it fail, as when the process has run out of files.
        FaultyDisk noFiles("MyDatabase.db3", FaultyDisk::Call::open, 0, SQLITE_CANTOPEN);
        noFiles.countOpensWith(SQLITE_OPEN_READONLY);
        noFiles.failEveryCall(true);
        EXPECT_EQ(readRemains(file.string()), std::nullopt);
        const LogCapture log;
        SQLManager database(false);
        database.save(SaveSlot<int>{"coins", 5});
        EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot be set aside"),
                                                      HasSubstr("not being saved"))));
    }
    EXPECT_TRUE(readBytes(file) == damaged);
    EXPECT_EQ(std::distance(fs::directory_iterator(temporaryFolder), {}), 1) << "nothing is written beside it";

    // The next start reads it.
    const LogCapture log;
    { const SQLManager database(false); }
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("with the 301 rows of it")));
    EXPECT_EQ(readRows(file), rows);
}

} // namespace
} // namespace torvane
