/*
 * Fills the game's global state in two stages. The constructor makes the fixed tables, the sound
 * catalogue and the physics world from the services alone. GameManager::init then loads the save,
 * passes its settings on to the audio, reads the texts and compares this version with the last
 * session's and the store's. The other methods answer from that state, so they need init to have
 * run for texts and times.
 */
#include "core/GameManager.h"

#include "core/AdsManager.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "platform/AppSettings.h"
#include "platform/Platform.h"

#include <box2d/b2_world.h>

#include <cassert>

namespace torvane {

namespace {

/// By `GameLanguage`.
constexpr const char* languageSuffixes[] = {"", "_pe", "_ar"};
constexpr int versionCodesPerRelease = 100;

} // namespace

// The instance is set last, so game() must not be used in the steps before it; loadAudio gets by
// with services(). The destructor clears it, and the assert then lets a later game start in the
// same process.
GameManager::GameManager() {
    assert(!instance);
    initTables();
    loadAudio();
    prepareObjectWorld();
    instance = this;
}

GameManager::~GameManager() {
    instance = nullptr;
}

bool GameManager::init(std::optional<GameLanguage> language) {
    initSQLGameData();
    if (language)
        saveData.currentLanguage.store(*language);
    loadSQLGameData();

    textMap = services().jsonReader->getTextTableFromJsonFile("textMap.json", std::size(languageSuffixes));
    // Has to follow the load, since getLanguage() reads the save's currentLanguage.
    languageSuffix = languageSuffixes[getLanguage()];
    recordVersion(services().getCurrentVersionCode());

    const AppSettings& settings = services().platform.settings();
    ads().initSdk(settings.adAppKey, settings.adSecondKey);
    // The callback keeps this manager's pointer, so it must not run once the manager is destroyed.
    services().getVersionFromStore(
        [this](std::int64_t storeVersion) { onStoreVersion(storeVersion, services().getCurrentVersionCode()); });
    return true;
}

// Runs before the load, so that the present time cannot overwrite a start time that the load
// brings.
void GameManager::initSQLGameData() {
    saveData.gameStartTime.value = getTime();
    saveData.initFormattedSlots();
}

void GameManager::loadSQLGameData() {
    saveData.load(*services().sqlManager);

    // Music that is switched off waits, so that switching it on starts the screen's track.
    sounds().setPause(e_music, !saveData.isMusicSoundOn);
    sounds().setStop(e_sfx, !saveData.isSfxSoundOn);
    sounds().setTypeVolume(e_music, saveData.musicVolume);
    sounds().setTypeVolume(e_sfx, saveData.sfxVolume);
    currentSensivity = saveData.controlSensivity;
}

void GameManager::loadPowerupNumbers() {
    saveData.loadPowerUpStock(*services().sqlManager);
}

void GameManager::savePowerupNumbers() {
    for (const PowerUpCode code : allPowerUps)
        saveData.stockOf(code).save();
}

// A version that differs from the last session's is stored, whether higher or lower. With 412
// stored and 415 running, the event carries "412" and 415 is saved. If no last version is known,
// the new one is stored without an event.
void GameManager::recordVersion(int currentVersion) {
    const int lastVersion = saveData.lastSessionVersion;
    if (lastVersion == currentVersion)
        return;
    if (lastVersion != ServiceManager::unknownVersion)
        sendAnalytics("Update", {{"LAST_SESSION_V", std::to_string(lastVersion)}});
    saveData.lastSessionVersion.store(currentVersion);
}

// Whole-number division drops the last two digits. With 1203 running, 1207 in the store is the
// same release (12) and only available, while 1301 is release 13 and required. An unknown, equal
// or older store version leaves updateState as it was.
void GameManager::onStoreVersion(std::int64_t storeVersion, int currentVersion) {
    const auto newest = static_cast<int>(storeVersion);
    if (newest == ServiceManager::unknownVersion || newest <= currentVersion)
        return;
    const bool isSameRelease = newest / versionCodesPerRelease == currentVersion / versionCodesPerRelease;
    updateState = isSameRelease ? e_updateAvailable : e_updateRequired;
}

// A row may hold fewer texts than there are languages: with one text, language 0 gets it and
// language 1 gets an empty string.
std::string GameManager::getText(std::string_view key, GameLanguage language) const {
    const auto entry = textMap.find(key);
    if (entry == textMap.end())
        return {};
    const ValueList& texts = entry->second.asList();
    return language < std::ssize(texts) ? texts[language].asString() : "";
}

std::int64_t GameManager::getTime() const {
    return services().platform.secondsSinceEpoch();
}

std::int64_t GameManager::getElapsedTime() const {
    return getTime() - saveData.gameStartTime;
}

ParticleSystem* GameManager::loadTextureToParticle(ParticleSystem* system, std::string_view name) {
    system->setPicture(name);
    return system;
}

Button* GameManager::loadTextureToButton(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return Button::create(normal, pressed, disabled);
}

float GameManager::getWidthRelative() {
    return director().getFrameSize().width / director().getDesignResolution().width;
}

} // namespace torvane
