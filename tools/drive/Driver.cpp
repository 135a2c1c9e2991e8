/*
 * Runs the game without a person: it sets up a save, opens a screen, and then lets pilots act
 * before each tick until the run is over. Time is the number of ticks divided by the tick rate, so
 * pilots, calendar, shots and limits do not depend on the speed of the machine. The constructor
 * starts the game and hires the pilots; after that either run or listCoins is called, and both
 * shut the director down. What happens on the way is gathered in one report.
 */
#include "drive/Driver.h"

#include "core/Game.h"
#include "core/SQLManager.h"
#include "core/SaveData.h"
#include "drive/CampaignPilot.h"
#include "drive/CoinLedgerJson.h"
#include "drive/LevelPilot.h"
#include "drive/MonkeyPilot.h"
#include "drive/ScriptPilot.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "menus/MainScene.h"
#include "menus/RewardMessage.h"
#include "objects/B2DebugDrawLayer.h"
#include "objects/PhysicsBody.h"
#include "player/Player.h"
#include "player/Tookan.h"

#include <chrono>
#include <limits>

namespace torvane {
namespace {

constexpr double ticksPerSecond = 60;
constexpr double defaultSeconds = 900;
/// The calendar starts here in every run, and goes on with the ticks.
constexpr std::int64_t firstDay = 1'700'000'000;
constexpr int aboveEverything = 10000;
/// A campaign that has not reached the outro by then has failed.
constexpr int mostCampaignPlays = 250;

template <class Work>
float millisecondsFor(Work work) {
    // The steady clock is not moved by changes to the system's time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Writes the save of someone who has won the first levels with three stars each and seen the first-run tutorials.
void recordWins(int levels) {
    for (int level = 0; level < levels; ++level) {
        for (SaveSlot<int>& star : saved().levelStarStat[level])
            star.store(e_starShown);
        // Levels go upwards, so the last store for each zone is its furthest win.
        saved().lastWonLevelZone[game().zoneOfLevel(level)].store(game().localLevelOf(level));
    }
    saved().stars.store(levels * starsPerLevel);
    saved().currentTutorialLevel.store(levels);
    // Reads the star total stored just above, so it has to come after it.
    for (int zone = 0; zone < zoneCount; ++zone)
        if (saved().stars.value >= game().zoneUnlockStars[zone])
            saved().zoneUnlockStat[zone].store(e_zoneOpen);
    saved().hasShownIntro.store(true);
    saved().isMainFirstTime.store(levels == 0);
    saved().isUpgradeFirstTime.store(levels <= 3);
    saved().lastUpgradedStatTutorial.store(levels <= 3 ? 0 : statsPerTookan);
}

// Null when the map is not running or has no reward among its direct children.
const RewardMessage* openDailyReward() {
    if (const MainScene* map = MainScene::running())
        for (const Ref<Node>& child : map->getChildren())
            if (const auto* reward = dynamic_cast<const RewardMessage*>(child.get()))
                return reward;
    return nullptr;
}

} // namespace

Driver::SaveFolder::SaveFolder(const std::string& chosen) : path(chosen), isTemporary(chosen.empty()) {
    if (!isTemporary)
        return;
    // The X characters are replaced in place by mkdtemp, so the text must be a writable string of
    // our own.
    std::string pattern = std::filesystem::temp_directory_path() / "torvane-drive-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

Driver::SaveFolder::~SaveFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    if (std::error_code ignored; isTemporary)
        std::filesystem::remove_all(path, ignored);
}

Driver::Driver(DriveOptions chosen)
    : options(std::move(chosen)), saveFolder(options.saveDir), saveLock(saveFolder.path),
      services({.ads = options.ads,
                .calendar = [this] { return firstDay + static_cast<std::int64_t>(report.seconds); },
                .browser = [](const std::string&) {}}),
      application(GameApplication::create(services, {.firstScreen = std::nullopt, .language = options.language})) {
    // Seed, save folder and frame size are set before the start, so that the game does not begin
    // with others.
    seedRandom(options.seed);
    files::clearMissingAssets();
    files::setWritablePath(saveFolder.path.string());
    director().setFrameSize(options.size);
    // The window exists only for drawing or shots, so every use of it must sit behind one of those
    // two.
    if (options.draw || !options.shots.empty())
        window.emplace(options.size, Window::Mode::offscreen, application->contextAttributes());
    if (!application->start())
        throw std::runtime_error("the game could not start");
    prepareSave();
    hirePilots();
}

Driver::~Driver() = default;

Report Driver::run() {
    openFirstScreen();
    // A shot for second 0 is taken here, before the first counted tick.
    takeDueShots();
    while (!isOver())
        tick();

    // The screen's name is read while the director still runs. Pilots go next, then the scenes,
    // and only then are nodes and bodies counted, so that whatever is left counts as leaked.
    report.scene = runningScreen() ? nameOf(*runningScreen()) : "none";
    report.missingAssets = files::missingAssets();
    pilots.clear();
    director().shutDown();
    // As at quit, what waits is tried once more at once, and the file is compared with what the game holds.
    SQLManager& save = *torvane::services().sqlManager;
    save.finish();
    report.unsavedRows = static_cast<int>(save.countUnsaved());
    report.leakedNodes = Node::countAlive();
    report.leakedBodies = PhysicsBody::countAlive();
    return report;
}

std::string Driver::listCoins() {
    std::string ledger = coinLedgerJson();
    director().shutDown();
    return ledger;
}

// A chosen scene wins over a level: level 5 alone opens the game, but with the upgrade scene it
// opens that screen for level 5.
Screen Driver::firstScreen() const {
    return options.screen.value_or(options.level ? Screen::game : Screen::logo);
}

// Touches only what an option names; all else in a given save folder stays as it was.
void Driver::prepareSave() const {
    if (options.progress)
        recordWins(*options.progress);
    if (options.coins)
        saved().coins.store(*options.coins);
    if (options.upgrades)
        for (const auto& [bird, skins] : game().tookanSkins)
            for (const int stat : {0, 1})
                saved().statsOf(bird)[stat].store(*options.upgrades);
}

void Driver::openFirstScreen() {
    const Screen screen = firstScreen();
    // The memory game keeps its own level number, so the current level and zone are left alone.
    // Both count from 0: option 5 becomes 4.
    if (options.level && screen == Screen::memory) {
        game().currentMemoryLevel = *options.level - 1;
    } else if (options.level) {
        game().currentLevel = *options.level - 1;
        game().currentZone = game().zoneOfLevel(game().currentLevel);
    }
    if (screen == Screen::updateMessage)
        game().updateState = e_updateAvailable;
    if (screen != Screen::logo)
        report.preloadMs = millisecondsFor([] { game().preloadGame(); });
    // Covers the first tick and, when drawing, the first frame. This tick is not among the counted
    // ones, so the clock still stands at 0 afterwards.
    report.startMs = millisecondsFor([&] {
        goToScreen(screen);
        director().tick();
        if (options.draw) {
            window->draw();
            window->finish();
        }
    });
}

void Driver::hirePilots() {
    // A campaign plays alone: a script or a chosen pilot is passed over.
    if (options.campaign) {
        report.plays.emplace();
        pilots.push_back(std::make_unique<CampaignPilot>());
        return;
    }
    if (!options.script.empty())
        pilots.push_back(std::make_unique<ScriptPilot>(options.script));
    // A script replaces the default pilot, but a pilot asked for by name joins it and acts after
    // it.
    const bool needsPilot = firstScreen() == Screen::game && options.script.empty();
    switch (options.pilot.value_or(needsPilot ? PilotKind::automatic : PilotKind::none)) {
    case PilotKind::none:
        break;
    case PilotKind::idle:
        pilots.push_back(std::make_unique<LevelPilot>(LevelPilot::Zeal::idle));
        break;
    case PilotKind::automatic:
        pilots.push_back(std::make_unique<LevelPilot>(LevelPilot::Zeal::keen));
        break;
    case PilotKind::monkey:
        pilots.push_back(std::make_unique<MonkeyPilot>(options.seed));
        break;
    }
}

bool Driver::isOver() const {
    const double limit =
        options.seconds.value_or(options.campaign ? std::numeric_limits<double>::max() : defaultSeconds);
    // A monkey plays on after a level has settled, until the time is up or the game ends.
    const bool playsOneLevel = firstScreen() == Screen::game && options.pilot != PilotKind::monkey;
    if (options.campaign)
        return report.seconds >= limit || director().hasEnded() || report.outcome == "finished" ||
               (observer.hasLevelSettled() && observer.playCount() >= mostCampaignPlays);
    // Shots still waiting keep a settled level running until they are taken or the limit is
    // reached.
    return report.seconds >= limit || director().hasEnded() ||
           (playsOneLevel && observer.hasLevelSettled() && options.shots.empty());
}

void Driver::tick() {
    // Comes before the pilots, so that a new scene has its birds made invulnerable before anyone
    // acts in it.
    dressNewScene();
    visitBackgroundIfDue();
    for (const auto& pilot : pilots)
        pilot->act(report.seconds);

    report.tickMs.push_back(millisecondsFor([] { director().tick(); }));
    // After 90 ticks this is 1.5 seconds, however long they took.
    report.seconds = static_cast<double>(report.tickMs.size()) / ticksPerSecond;
    // With a value of 3, frames 3, 6 and 9 are drawn. The time noted for each is that of its tick
    // and its drawing together.
    if (options.draw && report.tickMs.size() % options.drawEvery == 0) {
        report.frameMs.push_back(report.tickMs.back() + millisecondsFor([this] {
                                     report.drawCallsMax = std::max(report.drawCallsMax, window->draw());
                                     window->finish();
                                 }));
    }
    observer.watch();
    takeDueShots();
}

// Reads the save back through a second manager on a copy of the file, so that the game's own
// database stays untouched. The writable path points at the copy meanwhile.
SaveData Driver::savedOnDisk() const {
    const SaveFolder copy("");
    const std::string& name = SQLManager::databaseFileName;
    std::error_code unread;
    std::filesystem::copy_file(saveFolder.path / name, copy.path / name, unread);
    files::setWritablePath(copy.path.string());
    SaveData onDisk;
    {
        // The inner scope ends this manager before the path is put back and the copy's folder is
        // removed.
        SQLManager disk(false);
        onDisk.initFormattedSlots();
        onDisk.load(disk);
    }
    files::setWritablePath(saveFolder.path.string());
    return onDisk;
}

void Driver::visitBackgroundIfDue() {
    // Every 5 seconds means visits at 5, 10, 15 and so on; the count of visits made gives the next
    // one.
    if (!options.backgroundEvery || report.seconds < (report.backgrounds + 1) * *options.backgroundEvery)
        return;
    ++report.backgrounds;
    // No finger may stay down across the pause.
    for (const auto& pilot : pilots)
        pilot->letGo();
    application->enterBackground();
    // The game may be ended while away: whatever it holds must be on the disk by now.
    SaveData onDisk = savedOnDisk();
    // Copied over so that it cannot count as a difference.
    onDisk.feather = saved().feather; // never saved
    // The daily reward marks its day at once, and saves it with the first card picked.
    if (const RewardMessage* reward = openDailyReward(); reward && !reward->isDaySaved())
        onDisk.lastDayOfDailyReward = saved().lastDayOfDailyReward;
    if (onDisk != saved())
        ++report.lostInBackground;
    application->enterForeground();
}

void Driver::dressNewScene() {
    Scene* scene = director().getRunningScene();
    // Stores the new scene and compares it with the old in one step, so each scene is dressed once
    // as it arrives.
    if (std::exchange(dressedScene, scene) == scene)
        return;
    if (const Player* flock = Thumbs::flock(); flock && options.invincible)
        for (Tookan* bird : flock->tookans)
            bird->setInvulnerable(true);
    if (options.hitBoxes)
        scene->addChild(B2DebugDrawLayer::create(*game().physicsWorld), aboveEverything);
}

void Driver::takeDueShots() {
    // Takes every shot that is due, the earliest first. One for second 0.02 comes after tick 2, at
    // 0.033, since tick 1 is only at 0.017. Each is erased once written, and isOver waits for the
    // list to run empty.
    for (auto& shots = options.shots; !shots.empty() && shots.begin()->first <= report.seconds;
         shots.erase(shots.begin())) {
        window->draw();
        if (!window->readPixels().save(shots.begin()->second))
            throw std::runtime_error("cannot write " + shots.begin()->second);
    }
}

} // namespace torvane
