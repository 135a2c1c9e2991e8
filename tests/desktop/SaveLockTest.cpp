#include "desktop/SaveLock.h"

#include "core/SQLManager.h"
#include "core/SaveData.h"
#include "engine/files/Files.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace torvane {
namespace {

namespace fs = std::filesystem;

class SaveLockTest : public EngineFixture {};

// The save folder is taken away while the game runs: the save makes it again, and a second copy started on it is
// refused as it was before.
TEST_F(SaveLockTest, AFolderThatTheSaveMakesAgainIsLockedAgain) {
    const fs::path folder = temporaryFolder / "save";
    files::setWritablePath(folder.string());
    const SaveLock lock(folder);
    SQLManager database(false);
    SaveData data;
    data.initFormattedSlots();
    data.load(database);
    EXPECT_THROW(SaveLock{folder}, std::runtime_error);

    fs::remove_all(folder);
    data.coins.value = 5;
    database.save(data.coins);
    ASSERT_TRUE(fs::exists(folder / SQLManager::databaseFileName));
    EXPECT_THROW(SaveLock{folder}, std::runtime_error) << "a second copy takes the folder made again";
}

} // namespace
} // namespace torvane
