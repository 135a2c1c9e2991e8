#pragma once

#include "core/GameTypes.h"
#include "core/Screens.h"
#include "engine/files/Value.h"
#include "engine/scene/Scene.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Button;
class Label;
class LoadingBar;
class MessageNode;
class PageView;
class ResourceNode;
class TookanAvatar;
enum class Paging;

/// The screen between the map and a level: a roster of the birds to swipe through, the three upgrades of the one in the
/// middle, the ways to the shop and the skins, and the level's squad beside the go button. Stats and slots count
/// from 1.
class UpgradeScene : public Layer {
public:
    static Scene* createScene();
    static UpgradeScene* create() { return make<UpgradeScene>(); }
    /// Null while another screen is running.
    static UpgradeScene* running();
    void init();

    void onEnter() override { addTouchHoldManager(); }
    void onEnterFinished() override;
    void onExitStarted() override;
    void onExit() override { removeTouchHoldManager(); }
    void update(float dt) override;

    // --- What is on the screen

    /// The bird whose stats are shown; empty for a rank without birds.
    std::string getShownTookanName() const;
    /// What the next level of one of its stats costs.
    int getUpgradePrice(int stat) const;
    /// Disabled once the stat is full.
    Button* getUpgradeButton(int stat) const { return statRows.at(stat - 1).button; }
    /// Scrolls the roster to that bird of the squad; null beyond the squad's last.
    Button* getSlotButton(int slot) const;
    Button* getGoButton() const { return goButton; }
    PageView* getRoster() const { return tookanPageView; }
    /// Whether the buttons are locked: by a moving roster, the shop, a finger on a way out, or the tutorial, which
    /// frees only the one under its hand. Messages and the skin panel cover the buttons instead.
    bool isInputLocked() const { return inputLocked; }

    // --- For its panels

    void showNotEnoughMoneyMessage();
    void removeSwallower();

    // --- Not on offer in this version of the game

    /// Lets the player switch among three ranks of birds.
    void createTookanRankButtons();
    /// Asks whether to watch a video for cheaper upgrades.
    void addWatchAdMessage();
    /// Lets a held bird be dragged onto a slot.
    bool isSquadEditEnabled = false;

private:
    /// `lastUpgradedStatTutorial` at the end of the tutorial.
    static constexpr int tutorialEnd = statsPerTookan;
    static constexpr Vec2 avatarRestPosition{0, 288};
    static constexpr float centredAvatarScale = 2;
    static constexpr Vec2 remarkPosition{-100, 50};

    struct StatRow {
        Label* abbreviation = nullptr;
        Button* infoButton = nullptr;
        Label* price = nullptr;
        Button* button = nullptr;
        LoadingBar* track = nullptr;
        LoadingBar* bar = nullptr;
    };

    struct SquadSlot {
        Node* node;
        TookanAvatar* avatar;
        Button* button;
    };

    // UpgradeScene.cpp: the frame and the input locks
    /// The point that the backdrop, the roster and the stat panel are laid out around.
    static Vec2 stageCenter();
    static Vec2 parkingPlace();
    void addStage();
    void addNamePanel();
    void addCoinsAndShopButton();
    void addOpening();
    void addReturnButton();
    void setButtonsEnabled(bool enabled, bool withGoButton = true, bool withReturnButton = true);
    /// While a finger is on the button, it is the only one that works.
    void makeWayOut(Button* button, Screen destination);
    /// An unseen button that only swallows touches.
    static Button* makeTouchEater(std::string_view picture, Vec2 place);
    void initSwallower();
    void addSwallower(int opacity);

    // UpgradeSceneStats.cpp: the stat panel and buying
    void createTookanStatData();
    Node* addStatColumn(std::string_view columnName, Vec2 offset, float slope = 0);
    void addStatLabels();
    void addStatInfoButtons();
    void addUpgradePriceValueLabels();
    void addStatUpgradeButtons();
    void addStatBar();
    void updateStats();
    void showOffer(int stat);
    int getShownLevel(int stat) const;
    float getExactPrice(int stat) const;
    void showStatInfoByNumber(int stat);
    void runUpgradeButtonActionByNumber(int stat);
    void buyUpgrade(int stat);
    /// On a stat's bar, or on the bird for 0.
    void addUpgradeParticleByStatNumber(int stat);
    void updateGameData(const std::string& birdName, int stat);

    // UpgradeSceneRoster.cpp
    void initTookanPageView();
    void initTookanLayout();
    void createTookanPageViewByRank(int rank);
    void addRosterPage(const std::string& birdName);
    TookanAvatar* makeRosterAvatar(const std::string& birdName);
    void onPaging(Paging paging);
    void onPageSettled();
    void showNewSkin();
    void manageTookanAvatarScaleAndPosWhenScrolling();
    /// Has the shown bird speak.
    void showBalloon(std::string_view text, Vec2 place);
    int getShownPage() const;
    TookanAvatar* getShownAvatar() const { return tookanAvatars.at(getShownPage()); }
    /// The unseen bird that tells whose page it is.
    TookanAvatar* getPageAvatar(int page) const;
    int getPageOf(const std::string& birdName) const;
    int countTookansOfRank(int rank) const;
    /// Empty when there is no such bird.
    std::string returnTookanNameByRankAndPos(int rank, int place) const;
    static const std::vector<std::string>& levelSquad();
    static bool isTookanInCurrentLevel(const std::string& birdName);

    // UpgradeSceneSquad.cpp: the slots, the go button and dragging
    void createGoButton();
    void createSelectedTookanSlotsAndAvatars();
    void seatTookan(int slot, const std::string& birdName);
    void updateMagazineAvatars();
    void addTouchHoldManager();
    void removeTouchHoldManager();
    void checkIfTouchHoldHasStarted();
    void checkIfTookanHoldHasStarted();
    void scaleHeldTookanByDistanceFromMagazine();
    void dropHeldTookan();
    /// The slot nearest to a point, or 0 when none is near.
    int tookanReleaseButtonNumber(Vec2 point) const;
    bool replaceSlotByNumber(int slot);
    void refuseSquadMember();

    // UpgradeSceneUnlock.cpp
    bool isTookanLocked(const std::string& birdName) const;
    Button* makeUnlockButton();
    void setUnlockButtonsEnabled(bool enabled);
    void runUnlockButtonAction();
    void unlockTookan(int page);
    void initConfirmationNode();
    void addConfirmationNode();
    void removeConfirmationNode();

    // UpgradeScenePanels.cpp
    MessageNode* showMessage(MessageNode* message);
    void addTookanInfoButton();
    void runTookanInfoButtonAction();
    void addSkinButton();
    void addSkinNode();
    void addShopNode();
    void onShopClosed();
    void flyIn(Node* panel, const Node& from);
    void showVideoMessage();
    void addRewardedVideoSeenListener(ItemValue reward);

    // UpgradeSceneTutorial.cpp
    static bool isTutorialFinished();
    MessageNode* showHint(std::string_view textKey, Event<> okEvent, Event<> closeEvent);
    void addTookanUpgradeTutorial();
    void showSwipingHand();
    void guideAfterSwipe();
    void guideAfterUpgrade(int stat);
    /// On a stat's button, or on the go button for 0.
    void tapHandOnButton(int stat);
    void showSkinHint();
    void pointAtSkinButton();

    /// The birds' definitions, by name.
    Value tookansPlist;
    /// The upgrade levels of each bird; -1 in all three for one that is locked.
    std::map<std::string, std::array<int, statsPerTookan>> tookanStatData;
    std::vector<std::string> exclamationTexts;
    bool isVideoOfferShown = false;
    bool inputLocked = false;

    std::array<StatRow, statsPerTookan> statRows;
    std::vector<SquadSlot> slots;
    Label* playerName = nullptr;
    Button* returnButton = nullptr;
    Button* goButton = nullptr;
    Button* shopButton = nullptr;
    Button* skinButton = nullptr;
    /// Only in Persian.
    Button* tookanInfoButton = nullptr;
    ResourceNode* resourceNode = nullptr;
    /// The veil under the shop and the skin panel. Like the confirmation, it is parked off screen while not in use.
    Button* swallower = nullptr;
    Node* confirmationNode = nullptr;
    /// Null until the tutorial has started.
    Node* hand = nullptr;

    /// Takes the swipes. What the player sees is `tookanLayout`, which follows it at a third of its pace.
    PageView* tookanPageView = nullptr;
    Node* tookanLayout = nullptr;
    // Both by page.
    std::vector<Node*> avatarHolders;
    std::vector<TookanAvatar*> tookanAvatars;
    int currentTookanRank = 0;

    TouchListener* touchHoldListener = nullptr;
    bool isTouchHoldTiming = false;
    bool isTouchHoldStarted = false;
    bool isTookanHeld = false;
    bool isHeldTookanReturning = false;
    int heldTookanIndex = 0;
    Vec2 currentTouchLocation;
    Vec2 touchStartLocation;
    Vec2 touchStartLocationInView;
    /// In milliseconds.
    double touchStartTime = 0;
};

} // namespace torvane
