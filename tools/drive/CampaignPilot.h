#pragma once

#include "core/GameTypes.h"
#include "desktop/Finger.h"
#include "drive/LevelPilot.h"
#include "drive/Pilot.h"
#include "engine/base/Ref.h"

#include <array>
#include <string_view>

namespace torvane {

class HUD;
class LevelListNode;
class Node;
class MainScene;
class UpgradeScene;

/// Plays the whole game from a fresh save through its real screens: picks levels on the map, spends what it earns on
/// the upgrade screen, plays with a keen `LevelPilot`, and replays levels for the stars that the zones ask for.
/// It never watches a video.
class CampaignPilot : public Pilot {
public:
    void act(double seconds) override;

private:
    static constexpr int levelCount = 81;

    void onMap(MainScene& map);
    /// Deals with a message or a reward over the map, if there is one.
    bool answerPanel(const MainScene& map);
    void onUpgrades(UpgradeScene& upgrades);
    /// The coins that the upgrade screen's bar shows, which must be what the save holds.
    static int shownCoins(const UpgradeScene& upgrades);
    void onLevel(const HUD& hud);
    /// Taps whatever the screen's tutorial hand of that name points at, and says whether there was one.
    bool followHand(const Node& screen, std::string_view name);
    /// Drags the roster of birds back by a page, a frame at a time.
    void swipeBack();

    /// Reads which zones the map shows without a padlock.
    void readZoneLocks(const MainScene& map);
    /// Reads the stars and the locks of the open list's tiles, once its new stars have landed; false before.
    bool readLevelList(LevelListNode& list);
    /// Fails when what the pilot read of a level's tile is not what the save holds.
    void crossCheck(int level) const;

    /// The level to play next, counted from 0.
    int chooseLevel() const;
    bool isOpen(int level) const;
    /// The level won before whose next win pays the largest bonus.
    int richestWin() const;
    int starsOf(int level) const { return seen[level].stars; }

    /// What a level's tile on the map showed when the pilot last looked.
    struct SeenLevel {
        int stars = 0;
        bool isOpen = false;
        /// Played since, with this many stars before; -1 when the tile has been looked at since.
        int starsBeforePlay = -1;
    };
    std::array<SeenLevel, levelCount> seen{};
    std::array<bool, zoneCount> isZoneOpen{};
    WeakRef<LevelListNode> watchedList;
    double listSeenSince = 0;

    LevelPilot levelPilot{LevelPilot::Zeal::keen};
    Finger finger{4};
    double now = 0;
    double nextMove = 0;
    double levelEndedAt = -1;
    /// Plays of each level since it last earned a star.
    std::array<int, levelCount> fruitlessPlays{};
    int playedLevel = -1;
    /// Whether the level played last had been tried too often without a new star.
    bool wasStuck = false;
    /// The bird of the squad whose upgrades are being bought, and whether it has been shown.
    int upgradeSlot = 0;
    bool isSlotShown = false;
    /// Frames into a swipe, or -1.
    int swipeFrames = -1;
};

} // namespace torvane
