// What is loaded once, before the first actor is made.

#include "core/GameManager.h"

#include "engine/base/AssetError.h"
#include "engine/files/Plist.h"
#include "engine/render/Pictures.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>

namespace torvane {

namespace {

/// Of two definitions of one name, the earlier file's holds.
constexpr const char* enemyFiles[] = {"enemies1.plist", "enemies2.plist", "enemies4.plist", "enemies5.plist"};

// Each file name here is also the key under which the file is kept in physicsBodies, so
// getShapeFile must be asked for exactly the same name, ending included.
constexpr const char* tookanShapeFiles[] = {
    "engineer_level0_physics.plist", "engineer_level1_physics.plist", "soldier_level0_physics.plist",
    "soldier_level1_physics.plist",  "sniper_level0_physics.plist",   "sniper_level1_physics.plist",
    "medic_level0_physics.plist",    "medic_level1_physics.plist",    "tank_level0_physics.plist",
    "tank_level1_physics.plist",     "rifleman_level0_physics.plist", "parsia.plist",
};

// Atlases go to the pictures module and not into a member of GameManager, so a missing entry here
// does not show up through the getters below.
constexpr const char* commonAtlases[] = {
    "background_meadow_texturepacker.plist",   "background_jungle_texturepacker.plist",
    "background_sea_back_texturepacker.plist", "background_sea_front_texturepacker.plist",
    "background_undersea_texturepacker.plist", "background_lava_texturepacker.plist",
    "lava_bubble_texturepacker.plist",         "entities_stuff_over_texturepacker.plist",
    "foreground_hud_texturepacker.plist",      "gunshot_texturepacker.plist",
    "level_button_texturepacker.plist",        "stat_bar_texturepacker.plist",
};

constexpr const char* backgroundShapeFiles[] = {
    "level2_background_physicseditor.plist",
    "level4_background_physicseditor.plist",
    "level4_background_far_physicseditor.plist",
};

// These load in preloadLevel1, which preloadGame calls whatever level is about to be played. A new
// enemy's atlas therefore belongs here even if the enemy first appears in a later level.
constexpr const char* enemyAtlases[] = {
    "explosion.plist",
    "whirlingBird_texturepacker.plist",
    "aiming_cock.plist",
    "hedgehog.plist",
    "aligator_texturepacker.plist",
    "missileBird_texturepacker.plist",
    "straight_crow.plist",
    "feather_explosion_texturepacker.plist",
    "texturepacker_straightHuman.plist",
    "nade_explosion_texturepacker.plist",
    "mine_texturepacker.plist",
    "swarm_very_weak_texturepacker.plist",
    "swarm_weak_texturepacker.plist",
    "swarm_texturepacker.plist",
    "swarm_strong_texturepacker.plist",
    "aiming_cow.plist",
    "mushroom_r01.plist",
    "coin_texturepacker.plist",
    "heart_texturepacker.plist",
    "fly_texturepacker.plist",
    "flyStrong_texturepacker.plist",
    "fly_mechanical_texturepacker.plist",
    "shieldedSwarm_texturepacker.plist",
    "shieldThrower_texturepacker.plist",
    "hiveWild_texturepacker.plist",
    "snake_texturepacker.plist",
    "verticalShooter_texturepacker.plist",
    "jellyfish_texturepacker.plist",
    "jellyfish_lightning_texturepacker.plist",
    "fishWeak_texturepacker.plist",
    "fish_texturepacker.plist",
    "diver_texturepacker.plist",
    "seaSnake_texturepacker.plist",
    "squid_texturepacker.plist",
    "puffer_texturepacker.plist",
    "whale_texturepacker.plist",
    "seaBoss_texturepacker.plist",
    "finalBoss_texturepacker.plist",
    "fishFast_texturepacker.plist",
    "fishSwarm_texturepacker.plist",
    "crow_texturepacker.plist",
};

// The spelling has to match the files, odd forms such as "phsyics" included. To rename one, change
// the file, this row and the places that ask getShapeFile for it together.
constexpr const char* enemyShapeFiles[] = {
    "phsyics_bastanikar_animated.plist",
    "phsyics_bastanikar_big_animated.plist",
    "aiming_cock_physics.plist",
    "hedgehog_physicseditor.plist",
    "aligator_physicseditor.plist",
    "missileBird_physicseditor.plist",
    "target_physicseditor.plist",
    "straight_crow_physics.plist",
    "physicseditor_straightHuman.plist",
    "mine_physicseditor.plist",
    "swinging_gorilla_physics.plist",
    "bangingPig_physicsEditor.plist",
    "rocketLauncher_ostrich_physicseditor.plist",
    "foj_physicseditor.plist",
    "aiming_cow_physics.plist",
    "mushroom_physicseditor.plist",
    "missile_1_physics.plist",
    "missile_2_physics.plist",
    "missile_3_physics.plist",
    "fly_physicseditor.plist",
    "fly_mechanical_physicseditor.plist",
    "boss_fat_physicseditor.plist",
    "shieldedSwarm_physicseditor.plist",
    "gunnerShielded_physicseditor.plist",
    "shieldThrower_physicseditor.plist",
    "hiveWild_physicseditor.plist",
    "boss_level1_physicseditor.plist",
    "boss_level1_slave_physicseditor.plist",
    "monster_plant_physicseditor.plist",
    "snake_physicseditor.plist",
    "verticalShooter_physicseditor.plist",
    "jellyfish_physicseditor.plist",
    "fishWeak_physicseditor.plist",
    "fish_physicseditor.plist",
    "diver_physicseditor.plist",
    "squid_physicseditor.plist",
    "puffer_physicseditor.plist",
    "whale_physicseditor.plist",
    "seaBoss_physicseditor.plist",
    "finalBoss_physicseditor.plist",
    "fishFast_physicseditor.plist",
};

struct SharedSkeleton {
    // The key for getSkeletonData. It is chosen freely and need not resemble the file names:
    // "gorillaSkeletonData" comes from gooril.json.
    const char* name;
    const char* jsonFile;
    const char* atlasFile;
    // Fixed when the skeleton is loaded, so everyone who takes the shared data gets the same
    // scale; the gorilla's is half that of the others.
    float scale;
};

constexpr SharedSkeleton sharedSkeletons[] = {
    {"gorillaSkeletonData", "gooril.json", "gooril.atlas", 0.5f},
    {"bangingPigSkeletonData", "bangingPig.json", "bangingPig.atlas", 1},
    {"ostrichSkeletonData", "rocketLauncher_ostrich.json", "rocketLauncher_ostrich.atlas", 1},
    {"gunnerShieldedData", "gunnerShielded.json", "gunnerShielded.atlas", 1},
};

// Serves all three caches, and only looks up: a name that is not there is never loaded on demand.
// The reference points into the cache, so it holds only as long as the entry does. The kind goes
// into the message alone, as in: no skeleton named "fox" was preloaded.
const auto& preloaded(const auto& cache, std::string_view name, std::string_view kind) {
    const auto found = cache.find(name);
    if (found == cache.end())
        throw AssetError(fmt::format("no {} named \"{}\" was preloaded", kind, name));
    return found->second;
}

} // namespace

void GameManager::preloadGame() {
    if (isGamePreloaded)
        return;

    populateStatValueAndPriceFunctions();
    // Merging keeps what is already in the map, so leftovers of a preload that broke off would win
    // over the files read now.
    enemyDefinitions.clear();
    // Merge takes over only names that the map lacks, and the rest goes away with the temporary
    // map. The order of enemyFiles thus decides which definition counts.
    for (const char* file : enemyFiles)
        enemyDefinitions.merge(plistToValueMap(file));
    for (const char* file : tookanShapeFiles)
        loadShapeFile(file);
    for (const char* atlas : commonAtlases)
        pictures::loadAtlas(atlas);
    for (const char* file : backgroundShapeFiles)
        loadShapeFile(file);
    preloadLevel1();

    // Set last: if a file throws on the way, the flag stays false and the next call starts over
    // from the beginning.
    isGamePreloaded = true;
}

// Has no guard of its own, so calling it directly after preloadGame does all the loading again.
// The shared skeletons are then replaced by new ones, while whoever holds an old pointer keeps the
// old data.
void GameManager::preloadLevel1() {
    for (const char* atlas : enemyAtlases)
        pictures::loadAtlas(atlas);
    for (const char* file : enemyShapeFiles)
        loadShapeFile(file);
    for (const auto& [name, jsonFile, atlasFile, scale] : sharedSkeletons)
        skeletonDatas[name] = createSkeletonData(jsonFile, atlasFile, scale);
}

// The file is read before the entry is made, so a read that throws leaves no empty entry for
// getShapeFile to find. Loading a name again replaces the contents of its entry.
void GameManager::loadShapeFile(const char* fileName) {
    physicsBodies[fileName] = readPlist(fileName);
}

// Stores nothing: each call loads anew, and sharing comes from the entry that preloadLevel1 keeps
// in skeletonDatas. The data is const because several skeletons may use it at once.
std::shared_ptr<const SkeletonData> GameManager::createSkeletonData(std::string_view jsonFile,
                                                                    std::string_view atlasFile, float scale) {
    return SkeletonData::load(jsonFile, atlasFile, scale);
}

// Answers a map of the caller's own, which is why preloadGame can merge its entries away.
ValueMap GameManager::plistToValueMap(const std::string& file) {
    return readPlist(file).asMap();
}

const Value& GameManager::getDefinition(std::string_view objectName) const {
    return preloaded(enemyDefinitions, objectName, "definition");
}

const Value& GameManager::getShapeFile(std::string_view fileName) const {
    return preloaded(physicsBodies, fileName, "shape file");
}

// The reference is to the cache's own pointer; copy it to keep the data alive independently of the
// cache.
const std::shared_ptr<const SkeletonData>& GameManager::getSkeletonData(std::string_view name) const {
    return preloaded(skeletonDatas, name, "skeleton");
}

} // namespace torvane
