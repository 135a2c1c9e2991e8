#pragma once

#include "core/GameTypes.h"
#include "core/SaveData.h"
#include "core/SoundTypes.h"
#include "engine/files/Value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class b2ContactListener;
class b2World;

namespace torvane {

class Button;
class ParticleSystem;
struct SkeletonData;

/// The game's global state: its fixed tables, loaded definitions, the save record and the level being played.
/// `GameApplication` owns the only one; everything else reads and writes its members through `game()`.
class GameManager {
public:
    using sqlGameSaveData = SaveData;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    template <class T>
    using ByLevel = std::array<T, levelTableSize>;
    /// From an upgrade level to a stat's value, or to the price of its next level.
    using StatCurve = std::function<float(int)>;

    struct Skin {
        int price;
        /// The base name of its skeleton's files.
        std::string name;
    };

    /// Null while no game is running.
    static GameManager* getInstance() { return instance; }

    /// Needs the `ServiceManager`.
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    /// Loads the save record and the texts, and starts the ad network. A language, when given, is stored first.
    bool init(std::optional<GameLanguage> language = {});

    // Texts. One that the table lacks is empty.
    std::string getText(std::string_view key, GameLanguage language) const;
    std::string getText(std::string_view key) const { return getText(key, getLanguage()); }
    GameLanguage getLanguage() const { return static_cast<GameLanguage>(saveData.currentLanguage.value); }

    // Level numbering: overall indices and local levels both count from 0.
    int zoneOfLevel(int overallLevel) const;
    int localLevelOf(int overallLevel) const;
    int overallLevelOf(int localLevel, int zone) const;
    /// The stars, 1 to 3, for winning a level with so many coins collected.
    int starsFor(int overallLevel, int coins) const;

    /// Loads the curves, definitions, shapes, atlases and shared skeletons; only the first call does any work.
    void preloadGame();
    void preloadLevel1();
    void populateStatValueAndPriceFunctions();
    static std::shared_ptr<const SkeletonData> createSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                                                  float scale);

    // What was preloaded. A name that was not throws an AssetError.
    const Value& getDefinition(std::string_view objectName) const;
    const Value& getShapeFile(std::string_view fileName) const;
    const std::shared_ptr<const SkeletonData>& getSkeletonData(std::string_view name) const;

    /// Reads the five power-up stocks from the database again.
    void loadPowerupNumbers();
    /// A power-up that is spent is saved at once, but one that is caught in a level waits for this.
    void savePowerupNumbers();

    /// Seconds since 1970, and since the game was first started on this device.
    std::int64_t getTime() const;
    std::int64_t getElapsedTime() const;

    /// Shakes the running level, unless it shakes already. The HUD stays still unless `shakeHud` is set.
    void screenShake(float duration, float speed, float magnitude, bool shakeHud = false);

    static ParticleSystem* loadTextureToParticle(ParticleSystem* system, std::string_view name);
    static Button* loadTextureToButton(std::string_view normal, std::string_view pressed = {},
                                       std::string_view disabled = {});
    /// Screen pixels per design unit.
    static float getWidthRelative();
    static ValueMap plistToValueMap(const std::string& file);

    /// Takes the newest version code that the store has.
    void onStoreVersion(std::int64_t storeVersion, int currentVersion);

    // Physics. The world only reports contacts: it has no gravity and nothing in it sleeps.
    std::unique_ptr<b2ContactListener> contactListener;
    std::unique_ptr<b2World> physicsWorld;

    // Loaded data. Entries stay where they are for the rest of the game.
    bool isGamePreloaded = false;
    /// Shape files by file name.
    ValueMap physicsBodies;
    /// By object name.
    ValueMap enemyDefinitions;
    /// By file name. No loader fills it.
    ValueMap particleDefinitions;
    ByName<std::shared_ptr<const SkeletonData>> skeletonDatas;
    /// By bird name, then by stat from 0.
    ByName<std::vector<StatCurve>> statValueFunctions;
    ByName<std::vector<StatCurve>> statPriceFunctions;
    ValueMap textMap;
    /// Goes before ".png" in the names of pictures that carry text.
    std::string languageSuffix;

    // Fixed tables.
    std::vector<int> zoneLevelCounts{levelsPerZone.begin(), levelsPerZone.end()};
    std::array<int, zoneCount> zoneUnlockStars{0, 35, 100, 150, 10, 240};
    /// The birds' damage and hit points are divided by these.
    ByLevel<float> levelDifficultyDivisors{};
    /// Bird names; the first flies at the start.
    ByLevel<std::vector<std::string>> levelSquads;
    /// The coins for two stars, and for three.
    ByLevel<std::pair<int, int>> levelCoinThresholds;
    /// The level button goes straight into play, not through the upgrade screen.
    ByLevel<bool> levelStartsInGame{};
    ByLevel<bool> levelPowerUpsEnabled{};
    ByLevel<bool> levelReturnButtonEnabled{};
    /// By the index of the HUD's button.
    std::vector<int> powerUpPrices{400, 500, 600, 700, 800};
    ByName<std::vector<Skin>> tookanSkins;
    /// By shop offer. A negative price is paid by watching a video.
    std::vector<float> previousShopPrices{-1};
    std::vector<float> shopPrices{-1};

    // The player's progress and settings.
    sqlGameSaveData saveData;
    /// In percent, as the sliders show it.
    float currentSensivity = 50;
    bool isDirectControl = false;

    // The level being played, or chosen last.
    int currentLevel = 0;
    /// A `Zone`.
    int currentZone = 0;
    int subwaveCounter = 0;
    int levelCoins = 0;
    int enemiesKilled = 0;
    bool isBossLevel = false;
    bool hasFinishedLevel = false;
    bool isTookanSelectionTutorialShown = false;
    /// Multiplies every scrolling speed.
    float scrollSpeedFactor = 1;
    /// The living members of each spawn group, at its spawn number less one.
    std::vector<int> waveEnemiesRemaining;
    /// Each bird's hit points as a fraction. The birds own the numbers.
    std::vector<float*> tookanNormalizedHps;
    bool isDoubleCoinActive = false;
    bool isSuperTookanActive = false;
    bool isMagnetActive = false;
    bool isInvulnerableActive = false;
    bool isSlowMotionActive = false;

    // The memory game.
    bool isMemoryGame = false;
    int memoryTurnedTiles = 0;
    int currentMemoryLevel = 0;

    // What the screens leave for each other.
    PreviousScene previousScene = PreviousScene::e_none;
    /// The music that plays, so that it can be faded.
    int currentMusicId = noAudioId;
    bool showInstallStoreMessage = false;
    UpdateState updateState = e_noUpdate;
    int upgradePageIndex = 0;
    int upgradeTookanRank = 1;
    int isUpgradeSceneOpen = 0;
    int upgradeSpotlightState = 0;
    int hudSceneChangeCode = 4;

private:
    static void loadAudio();
    void prepareObjectWorld();
    void initTables();
    void initSQLGameData();
    void loadSQLGameData();
    void recordVersion(int currentVersion);
    void loadShapeFile(const char* fileName);

    static inline GameManager* instance = nullptr;
};

} // namespace torvane
