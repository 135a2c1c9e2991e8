#include "drive/CampaignPilot.h"

#include "core/Game.h"
#include "desktop/Sight.h"
#include "engine/scene/Director.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "menus/LevelListNode.h"
#include "menus/LevelTile.h"
#include "menus/MainScene.h"
#include "menus/RewardButton.h"
#include "menus/RewardMessage.h"
#include "shop/UpgradeScene.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/ResourceNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace torvane {
namespace {

/// A person takes about this long to read a screen and reach for a button.
constexpr double secondsPerMove = 0.8;
/// Long enough for the stars and the bonus of a results screen to play out.
constexpr double secondsToReadResults = 12;
/// After so many plays without a new star a level is left for later, when the birds are stronger.
constexpr int playsBeforeMovingOn = 3;
constexpr int upgradableStats = 2;
/// Where the roster of birds is dragged, and how far to turn back a page.
constexpr Vec2 rosterSpot{1024, 714};
constexpr Vec2 swipeStroke{400, 0};
constexpr int framesPerSwipe = 12;
constexpr int cardsToPick = 3;
/// A level list shows the stars that a play has just won a moment after it opens.
constexpr double secondsForNewStars = 2;

} // namespace

void CampaignPilot::act(double seconds) {
    now = seconds;
    if (swipeFrames >= 0) {
        swipeBack();
        return;
    }
    const std::optional<Screen> screen = runningScreen();
    if (screen == Screen::game) {
        levelPilot.act(seconds);
        if (const HUD* hud = Thumbs::hud())
            onLevel(*hud);
        return;
    }
    levelEndedAt = -1;
    if (now < nextMove || director().isPaused())
        return;
    nextMove = now + secondsPerMove;
    if (MainScene* map = MainScene::running(); screen == Screen::map && map)
        onMap(*map);
    else if (UpgradeScene* upgrades = UpgradeScene::running(); screen == Screen::upgrade && upgrades)
        onUpgrades(*upgrades);
}

void CampaignPilot::onLevel(const HUD& hud) {
    if (playedLevel != game().currentLevel) {
        playedLevel = game().currentLevel;
        wasStuck = starsOf(playedLevel) < starsPerLevel && fruitlessPlays[playedLevel] >= playsBeforeMovingOn;
        seen[playedLevel].starsBeforePlay = starsOf(playedLevel);
        upgradeSlot = 0;
        isSlotShown = false;
    }
    const Widget* next = hud.getNextButton();
    const Widget* leave = next ? next : hud.getReturnButton();
    if (!leave || (!next && !hud.getRetryButton()))
        return; // Still flying, or paused.
    if (levelEndedAt < 0)
        levelEndedAt = now;
    if (now < levelEndedAt + secondsToReadResults || now < nextMove)
        return;
    nextMove = now + secondsPerMove;
    // Whether the play earned a star, the level's tile tells when the map shows it again.
    if (finger.tap(leave))
        playedLevel = -1;
}

void CampaignPilot::onMap(MainScene& map) {
    if (map.isLeaving() || followHand(map, "tutorialHand"))
        return;
    if (answerPanel(map))
        return;
    readZoneLocks(map);
    LevelListNode* list = map.getLevelList();
    if (list && !readLevelList(*list))
        return;
    const int level = chooseLevel();
    const int zone = game().zoneOfLevel(level);
    if (!list) {
        finger.tap(map.getZoneTapPoint(zone));
        return;
    }
    if (list->getZone() != zone) {
        finger.tap(list->getCloseButton());
        return;
    }
    const int local = game().localLevelOf(level);
    const int page = local / LevelListNode::levelsPerPage;
    if (page > list->getCurrentPage())
        finger.tap(list->getRightArrow());
    else if (page < list->getCurrentPage())
        finger.tap(list->getLeftArrow());
    else
        finger.tap(list->getLevelButtons().at(static_cast<std::size_t>(local)));
}

bool CampaignPilot::answerPanel(const MainScene& map) {
    const Node* panel = nullptr;
    for (const Ref<Node>& child : map.getChildren())
        if (dynamic_cast<const RewardMessage*>(child.get()) || dynamic_cast<const MessageNode*>(child.get()))
            panel = child.get();
    if (!panel)
        return false;
    // The daily reward is three cards to pick, then closed.
    if (const auto* reward = dynamic_cast<const RewardMessage*>(panel)) {
        const auto& cards = reward->getCards();
        if (std::ranges::count_if(cards, &RewardButton::isPicked) < cardsToPick) {
            for (const RewardButton* card : cards)
                if (!card->isPicked() && finger.tap(card))
                    return true;
        }
    }
    // A message or a question: close it, say no, and never watch a video.
    for (std::string_view answer : {"closeButton", "noButton", "cancelButton", "yesButton"})
        if (finger.tap(panel->getChildByName<Widget>(answer)))
            return true;
    return true;
}

void CampaignPilot::onUpgrades(UpgradeScene& upgrades) {
    if (const Node* message = upgrades.getChildByName("message")) {
        for (std::string_view answer : {"yesButton", "closeButton"})
            if (finger.tap(message->getChildByName<Widget>(answer)))
                return;
    }
    // An offer of a gift for a video, or the shop: closed unseen.
    const std::vector<Widget*> widgets = reachableWidgets();
    if (const auto close = std::ranges::find(widgets, "closeButton", &Widget::getName); close != widgets.end()) {
        finger.tap(*close);
        return;
    }
    const PageView& roster = *upgrades.getRoster();
    if (saved().isUpgradeFirstTime.value && roster.isTouchEnabled() && roster.getCurrentPageIndex() > 0) {
        swipeFrames = 0; // The tutorial starts on the first bird.
        return;
    }
    if (followHand(upgrades, "hand") || upgrades.isInputLocked())
        return;
    // A replay of a level with all its stars only earns coins, which are kept for the level that lacks them.
    const auto& squad = game().levelSquads.at(game().currentLevel);
    if (starsOf(game().currentLevel) == starsPerLevel)
        upgradeSlot = static_cast<int>(squad.size());
    while (upgradeSlot < std::ssize(squad)) {
        if (!isSlotShown) {
            isSlotShown = true;
            if (upgrades.getShownTookanName() != squad[upgradeSlot]) {
                finger.tap(upgrades.getSlotButton(upgradeSlot + 1));
                return;
            }
        }
        // The cheaper of the two stats that make a bird hit harder and last longer, of what the coins shown buy.
        const int coins = shownCoins(upgrades);
        int cheapest = 0;
        for (int stat = 1; stat <= upgradableStats; ++stat) {
            const Widget* button = upgrades.getUpgradeButton(stat);
            const int price = upgrades.getUpgradePrice(stat);
            if (button->isEnabled() && price <= coins && (cheapest == 0 || price < upgrades.getUpgradePrice(cheapest)))
                cheapest = stat;
        }
        if (cheapest > 0 && finger.tap(upgrades.getUpgradeButton(cheapest)))
            return;
        ++upgradeSlot;
        isSlotShown = false;
    }
    finger.tap(upgrades.getGoButton());
}

void CampaignPilot::readZoneLocks(const MainScene& map) {
    for (int zone = 0; zone < zoneCount; ++zone) {
        if (game().zoneLevelCounts[zone] == 0 || map.getChildByName("lockNode" + std::to_string(zone)))
            continue;
        if (saved().zoneUnlockStat[zone].value != e_zoneOpen)
            throw std::logic_error(fmt::format("the map shows zone {} open, the save holds it closed", zone));
        // The first level of an open zone is always open.
        if (!std::exchange(isZoneOpen[zone], true))
            seen[game().overallLevelOf(0, zone)].isOpen = true;
    }
}

bool CampaignPilot::readLevelList(LevelListNode& list) {
    if (game().zoneLevelCounts.at(list.getZone()) == 0)
        return true; // The memory game's list, which is closed unread.
    if (watchedList.get() != &list) {
        watchedList = &list;
        listSeenSince = now;
    }
    if (now < listSeenSince + secondsForNewStars)
        return false;
    for (const LevelTile* tile : list.getLevelButtons()) {
        const int level = tile->getLevel() - 1;
        SeenLevel& record = seen.at(level);
        // A locked tile has no slot for stars; a star won sits in one of its sockets.
        const Node* slot = tile->getChildByName("starSlotNode");
        record.isOpen = slot != nullptr;
        record.stars =
            slot ? static_cast<int>(std::ranges::count_if(
                       slot->getChildren(), [](const Ref<Node>& socket) { return !socket->getChildren().empty(); }))
                 : 0;
        crossCheck(level);
        if (record.starsBeforePlay >= 0) {
            const bool earned = record.stars > record.starsBeforePlay;
            fruitlessPlays[level] = earned ? 0 : fruitlessPlays[level] + 1;
            record.starsBeforePlay = -1;
        }
    }
    return true;
}

void CampaignPilot::crossCheck(int level) const {
    const int heldStars = static_cast<int>(std::ranges::count_if(
        saved().levelStarStat[level], [](const SaveSlot<int>& star) { return star.value != e_starNotEarned; }));
    const int zone = game().zoneOfLevel(level);
    const bool isHeldOpen = saved().zoneUnlockStat[zone].value != e_zoneLocked &&
                            game().localLevelOf(level) <= saved().lastWonLevelZone[zone].value + 1;
    if (heldStars != seen[level].stars || isHeldOpen != seen[level].isOpen)
        throw std::logic_error(fmt::format("the tile of level {} shows {} stars and {}, the save holds {} and {}",
                                           level + 1, seen[level].stars, seen[level].isOpen ? "open" : "locked",
                                           heldStars, isHeldOpen ? "open" : "locked"));
}

int CampaignPilot::shownCoins(const UpgradeScene& upgrades) {
    const auto* bar = upgrades.getChildByName<ResourceNode>("resourceNode");
    const int shown = bar ? bar->getApparentCoinValue() : 0;
    if (shown != saved().coins.value)
        throw std::logic_error(
            fmt::format("the upgrade screen shows {} coins, the save holds {}", shown, saved().coins.value));
    return shown;
}

bool CampaignPilot::followHand(const Node& screen, std::string_view name) {
    const Node* hand = screen.getChildByName(name);
    if (!hand || !hand->isVisible())
        return false;
    finger.tap(hand->getWorldPosition());
    return true;
}

void CampaignPilot::swipeBack() {
    if (swipeFrames == 0)
        finger.press(rosterSpot);
    else if (swipeFrames <= framesPerSwipe)
        finger.moveTo(rosterSpot + swipeStroke * (static_cast<float>(swipeFrames) / framesPerSwipe));
    if (++swipeFrames > framesPerSwipe) {
        finger.lift();
        swipeFrames = -1;
        nextMove = now + secondsPerMove;
    }
}

int CampaignPilot::chooseLevel() const {
    // The first open level that still lacks stars and has not been tried too often of late; failing that, the one
    // that lacks stars and was tried least.
    int fallback = -1;
    for (int level = 0; level < levelCount; ++level) {
        if (!isOpen(level) || starsOf(level) == starsPerLevel)
            continue;
        if (fruitlessPlays[level] < playsBeforeMovingOn)
            return level;
        if (fallback < 0 || fruitlessPlays[level] < fruitlessPlays[fallback])
            fallback = level;
    }
    // Stuck, a player earns coins for upgrades where a win pays most, every other play.
    if (fallback >= 0 && wasStuck)
        return richestWin();
    return std::max(fallback, 0);
}

int CampaignPilot::richestWin() const {
    int richest = 0;
    float bonus = 0;
    for (int level = 0; level < levelCount; ++level) {
        const float paid = static_cast<float>(starsOf(level) * game().levelCoinThresholds.at(level).first);
        if (paid > bonus)
            std::tie(richest, bonus) = std::pair{level, paid};
    }
    return richest;
}

bool CampaignPilot::isOpen(int level) const {
    return isZoneOpen[game().zoneOfLevel(level)] && seen[level].isOpen;
}

} // namespace torvane
