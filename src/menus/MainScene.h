#pragma once

#include "core/GameTypes.h"
#include "core/Screens.h"
#include "engine/scene/Scene.h"
#include "objects/PhysicsBody.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Bone;
class Button;
class LevelListNode;
class MessageNode;
class ParticleSystem;
class ResourceNode;
class SkeletonNode;

/// The map, the hub between plays: six zones to tap, the menu buttons, and every panel that opens over them.
/// Its jobs are spread over the files MainScene<Job>.cpp.
class MainScene : public Layer {
public:
    /// The upgrade screen's layer bears it too, so that the panels they share find either.
    static constexpr std::string_view layerName = "mainSceneLayer";

    static Scene* createScene();
    static MainScene* create() { return make<MainScene>(); }
    /// Null while another screen is running.
    static MainScene* running();
    void init();

    void onEnterFinished() override;
    void onExitStarted() override;
    void update(float dt) override;

    // --- For the panels

    /// Covers the screen with a veil that takes all touches, and gives the index to remove it by.
    int addSwallower(int opacity);
    /// The shop button is left to the shop. An index may be handed back more than once.
    void removeSwallowerAndEnableButtons(int index);
    /// Switches the zones, the menu buttons and the resource bar together.
    void setAllElementsEnabled(bool enabled);
    void showMiniGameLevelTutorial();

    // --- What is on the screen

    /// A point of the screen at which a tap hits the zone.
    Vec2 getZoneTapPoint(int zone) const;
    /// Null while no list is open.
    LevelListNode* getLevelList() const;
    ResourceNode* getResourceNode() const { return resourceNode; }
    /// Whether a level has been chosen, and the map is about to give way to it.
    bool isLeaving() const { return leaving; }

    // --- Zones

    /// Opens the zone's level list, if the zone is open.
    void runZoneButtonActionByNumber(int zone);
    /// Both count levels from 1.
    static int getZoneForOverallLevel(int level);
    static int getOverallLevelFromLocallLevel(int local, int zone);
    /// Goes to the upgrade screen once the map's animation of that name has played through.
    void goToGameScene(const std::string& animation);
    /// Hides the closed zones beyond the memory game: at once, or one after the other.
    void fadeLockedButtonsOut();
    void fadeZoneButtonsOutInFirstRun();
    /// Fades in, with sparkles, every locked zone that the player has the stars for. Nothing is saved.
    void unlockZoneForFirstTime();

    // --- Panels

    void addShopNode(Vec2 from);
    void addDailyRewardMessage(int day);
    void addDidYouLikeGameMessage();
    void showVideoMessage();

private:
    struct zoneButton {
        /// Of the zone's bone, and of its body in its shape file.
        std::string name;
        std::string hoverAnimation;
        std::string tapAnimation;
        std::string fadeInAnimation;
        std::string fadeOutAnimation;
        PhysicsBody body;
        Bone* bone;
        ZoneState state;
    };

    /// Veils the map and disables its buttons for a panel; gives the veil's index.
    int makeWayForPanel();
    int addPanelSwallower();
    void setMenuButtonsEnabled(bool enabled);
    void addOpeningCover();
    void resumeAfterPlay();

    // MainSceneScenery.cpp
    void addWorld();
    void animateWorld();
    void runShootingStarAnimation(std::string_view animation, float interval);
    void addMist();
    void addClouds();
    void placeScenery();
    void brightenWeatherOf(int zone);
    static ParticleSystem* createVolcanoParticle();
    static ParticleSystem* createBaseMistParticle();

    // MainSceneZones.cpp
    static void unlockZonesByStars();
    void initZoneButtons();
    void addZoneLocks();
    void placeZones();
    void tapMapAt(Vec2 point);
    void openLevelList(int zone);
    void leaveFor(Screen screen, Vec2 pressedButton);

    // MainSceneMenu.cpp
    void addMenu();
    void addPrivacyPolicyButton();
    void askWhetherToQuit();
    void onSettingButtonClicked();
    /// A question at the centre of the screen.
    MessageNode* addQuestion(std::string_view textKey, Event<> yesEvent, Event<> noEvent, Event<> closeEvent);
    /// Leaves a question with its yes button alone, in the middle.
    static Button* keepOnlyYesButton(MessageNode& question);

    // MainSceneRewards.cpp
    void calculateRewardItemValue();
    void addRewardedVideoSeenListener();
    void offerDailyReward();
    void offerMenuVideo();

    // MainSceneTutorials.cpp
    void addZoneAndLevelSelectionTutorial();
    void pointAtFirstLevel();
    void pointAtMemoryZone();
    Node* addHand(Vec2 place);
    void tapHandOnButton(Vec2 point);

    TouchListener* mapTouchListener = nullptr;
    /// Indices are never reused: a veil that has gone leaves an empty entry.
    std::vector<WeakRef<Node>> swallowers;
    /// By zone number, which is also the track that the zone is animated on.
    std::vector<zoneButton> zoneButtons;
    SkeletonNode* uiMap = nullptr;
    /// What a video watched on the map pays.
    ItemValue rewardItemValue;
    bool isZoneTutorialActive = false;
    bool isZoneJustUnlocked = false;
    bool leaving = false;

    Node* volcanoBack = nullptr;
    ParticleSystem* volcanoSmoke = nullptr;
    ParticleSystem* seaMist = nullptr;
    ParticleSystem* underSeaMist = nullptr;

    Button* closeAppButton = nullptr;
    Button* settingButton = nullptr;
    Button* shopButton = nullptr;
    /// Only in English.
    Button* privacyButton = nullptr;
    ResourceNode* resourceNode = nullptr;
};

} // namespace torvane
