// The saved game: whatever the file holds, the game starts, and every value it goes on to use is in range.

#include "Fuzzing.h"
#include "core/GameTypes.h"
#include "core/SQLManager.h"
#include "core/SaveData.h"
#include "engine/files/Files.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    files::setWritablePath(fuzzing::scratchFolder().string());
    std::filesystem::remove(fuzzing::scratchFolder() / "MyDatabase.db3-journal");
    fuzzing::writeScratchFile("MyDatabase.db3", fuzzing::asText(data, size));

    SaveData save;
    {
        SQLManager database(false);
        save.load(database);
        save.loadPowerUpStock(database);
    }
    const bool inRange = save.currentLanguage.value >= e_english && save.currentLanguage.value <= e_arabic &&
                         save.parsiaCurrentSkin.value >= 0 && save.parsiaCurrentSkin.value < skinsPerTookan &&
                         save.sabzeGhabaCurrentSkin.value >= 0 && save.sabzeGhabaCurrentSkin.value < skinsPerTookan;
    if (!inRange)
        std::abort();
    // A damaged input is set aside beside the save; the next input must not find it.
    for (const auto& entry : std::filesystem::directory_iterator(fuzzing::scratchFolder()))
        if (entry.path().filename().string().starts_with("MyDatabase.db3.damaged-"))
            std::filesystem::remove(entry.path());
    return 0;
}
