// The zones of the map: their tap shapes and locks, their level lists, and the way from there into a level.

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/files/Plist.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "menus/LevelListNodeMiniGame.h"
#include "menus/MainScene.h"
#include "menus/MenuEvents.h"
#include "menus/Panels.h"
#include "menus/ZoneLockNode.h"
#include "ui_kit/BlackSpotlight.h"
#include "ui_kit/ResourceNode.h"

namespace torvane {
namespace {

constexpr std::string_view listName = "levelList";
/// By how many seconds each zone sways behind the one before.
constexpr float hoverLag = 0.5f;

constexpr float lockScale = 1.25f;
/// From the lock's bone.
constexpr Vec2 lockOffset{90, -20};
constexpr Vec2 lastLockShift{-100, 100};

std::string boneName(int zone) {
    return "level_" + std::to_string(zone);
}

std::string lockName(int zone) {
    return "lockNode" + std::to_string(zone);
}

ZoneState savedStateOf(int zone) {
    return static_cast<ZoneState>(saved().zoneUnlockStat.at(zone).value);
}

bool hasStarsFor(int zone) {
    return saved().stars >= game().zoneUnlockStars.at(zone);
}

} // namespace

// Raises only locked zones, so a zone that is open or already waiting for its padlock keeps its
// state however often the map is built.
void MainScene::unlockZonesByStars() {
    for (int zone = 0; zone < zoneCount; ++zone)
        if (hasStarsFor(zone) && savedStateOf(zone) == e_zoneLocked)
            saved().zoneUnlockStat[zone].store(e_zoneJustUnlocked);
}

void MainScene::initZoneButtons() {
    // The loop ends at the first number without a bone, so the skeleton's zone bones must count up
    // from level_0 without a gap. This also keeps each index equal to its zone number.
    for (int zone = 0; Bone* bone = uiMap->findBone(boneName(zone)); ++zone) {
        const std::string& stem = bone->getName();
        zoneButton button{.name = stem,
                          .hoverAnimation = stem + "_hover",
                          .tapAnimation = stem + "_tap",
                          .fadeInAnimation = stem + "_fadeIn2",
                          .fadeOutAnimation = stem + "_fadeOut2",
                          .body = PhysicsBody(nullptr, {}),
                          .bone = bone,
                          .state = savedStateOf(zone)};
        button.body.addShape(readPlist(stem + "_physicseditor.plist"), stem, "hitBox", 1, {});
        uiMap->play(zone, button.hoverAnimation, PlayMode::loop).setTime(hoverLag * static_cast<float>(zone));
        // Lets a tapped zone glide back into its sway over one second.
        uiMap->setMix(button.tapAnimation, button.hoverAnimation, 1);
        zoneButtons.push_back(std::move(button));
    }
}

void MainScene::addZoneLocks() {
    for (int zone = 0; zone < zoneCount; ++zone) {
        const ZoneState state = savedStateOf(zone);
        if (state == e_zoneOpen)
            continue;
        // One zone that has just been unlocked is enough to set the flag, whatever the zones after
        // it are.
        isZoneJustUnlocked |= state == e_zoneJustUnlocked;
        addChild(ZoneLockNode::create(zone, state == e_zoneJustUnlocked), lockName(zone))->setScale(lockScale);
    }
}

void MainScene::placeZones() {
    for (int zone = 0; zone < std::ssize(zoneButtons); ++zone) {
        // The shape follows the swaying bone, so that a tap counts where the zone is drawn at that
        // moment.
        zoneButtons[zone].body.place(getZoneTapPoint(zone));
        // Open zones have no lock, and looking the others up by name each frame avoids keeping a
        // pointer to one that has been removed.
        if (Node* lock = getChildByName(lockName(zone))) {
            const Vec2 bone = uiMap->getBone("lock_" + std::to_string(zone)).getWorldPosition();
            const Vec2 shift = zone == e_bossRushZone ? lastLockShift : Vec2{};
            lock->setPosition(uiMap->convertToWorldSpace(bone + lockOffset) + shift);
        }
    }
}

Vec2 MainScene::getZoneTapPoint(int zone) const {
    return uiMap->convertToWorldSpace(zoneButtons.at(zone).bone->getWorldPosition());
}

LevelListNode* MainScene::getLevelList() const {
    return getChildByName<LevelListNode>(listName);
}

void MainScene::tapMapAt(Vec2 point) {
    // A finger may have been down since before the level was chosen.
    if (leaving)
        return;
    // Where two shapes overlap, the zone with the lower number gets the tap.
    for (int zone = 0; zone < std::ssize(zoneButtons); ++zone)
        if (zoneButtons[zone].body.contains(point))
            return runZoneButtonActionByNumber(zone);
    // Reached only when the tap has hit no zone.
    game().currentLevel = 0;
}

void MainScene::runZoneButtonActionByNumber(int zone) {
    // The saved state decides, not the one in zoneButtons, which unlockZoneForFirstTime may have
    // set to open without saving it.
    if (savedStateOf(zone) != e_zoneOpen)
        return;
    playSound("rumble");
    playSound("keyboard_tap");
    uiMap->play(zone, zoneButtons[zone].tapAnimation);
    // Queued on the same track as the tap, so that the zone sways again when the tap has played
    // through.
    uiMap->queue(zone, zoneButtons[zone].hoverAnimation, PlayMode::loop);

    // Two fingers can open a second list. The first one's veil must go with it, or nothing would ever remove it.
    if (LevelListNode* former = getLevelList()) {
        // The index is read before the list is removed, since the removal may destroy the list.
        removeSwallowerAndEnableButtons(former->swallowerIndex);
        former->removeFromParent();
    }
    // Must come after the clean-up above: removing the former veil enables the menu buttons, and
    // openLevelList disables them again.
    openLevelList(zone);
}

void MainScene::openLevelList(int zone) {
    const int swallower = makeWayForPanel();
    const int tutorialLevel = isZoneTutorialActive ? 1 : LevelListNode::noTutorial;
    LevelListNode* list =
        zone == e_memoryZone ? LevelListNodeMiniGame::create() : LevelListNode::create(zone, tutorialLevel);
    list->swallowerIndex = swallower;
    addChild(list, listName)->setPosition(getZoneTapPoint(zone));
    list->runAction(moveTo(panels::flightSeconds, panels::largePanelCenter()));

    if (zone == e_meadowZone && isZoneTutorialActive) {
        // Sent only when the list is a child of the map, because pointAtFirstLevel looks it up to
        // aim the hand.
        dispatch(events::startLevelSelectionTutorial);
        list->disableCloseButton();
    }
}

void MainScene::leaveFor(Screen screen, Vec2 pressedButton) {
    // Set before anything else, so that during the 0.6 seconds until the change tapMapAt and
    // LevelTile::start both ignore further touches.
    leaving = true;
    addChild(BlackSpotlight::create(0.5f, 0, false))->setPosition(pressedButton);
    settingButton->setTouchEnabled(false);
    resourceNode->disableButtons();
    // There may be no list, for the upgrade screen can be reached without opening one.
    if (LevelListNode* list = getLevelList())
        list->disableCloseButton();
    runAction(after(0.6f, [screen] { goToScreen(screen); }));
}

int MainScene::getZoneForOverallLevel(int level) {
    // Levels count from 1 here but from 0 in zoneOfLevel, so level 1 asks for index 0.
    return game().zoneOfLevel(level - 1);
}

int MainScene::getOverallLevelFromLocallLevel(int local, int zone) {
    return game().overallLevelOf(local, zone);
}

void MainScene::goToGameScene(const std::string& animation) {
    // The listener hears of every track, the looping ones included, so the name is checked before
    // leaving. It is captured as a copy, because the caller's string may be gone by then.
    uiMap->setCompleteListener([this, animation](int track) {
        if (uiMap->isPlaying(track, animation))
            goToScreen(Screen::upgrade, 0.1f);
    });
}

void MainScene::fadeLockedButtonsOut() {
    for (int zone = e_bossRushZone; zone < std::ssize(zoneButtons); ++zone) {
        if (zoneButtons[zone].state == e_zoneOpen)
            continue;
        Playback& fade = uiMap->play(uiMap->getTrackCount(), zoneButtons[zone].fadeOutAnimation);
        // Jumps to the end of the fade, so that the zone is hidden at once.
        fade.setTime(fade.getDuration());
    }
}

void MainScene::fadeZoneButtonsOutInFirstRun() {
    // The delay grows by half a second per zone: zone 4 starts to fade after 3 seconds and zone 5
    // after 3.5. The zone's state is not checked, unlike in fadeLockedButtonsOut.
    for (int zone = e_bossRushZone; zone < std::ssize(zoneButtons); ++zone)
        runAction(after(1 + 0.5f * static_cast<float>(zone),
                        [this, zone] { uiMap->play(uiMap->getTrackCount(), zoneButtons[zone].fadeOutAnimation); }));
}

void MainScene::unlockZoneForFirstTime() {
    for (int zone = 0; zone < std::ssize(zoneButtons); ++zone) {
        // Zones that could be paid for when the map was built are no longer in the locked state,
        // so this finds those whose stars came later.
        if (zoneButtons[zone].state != e_zoneLocked || !hasStarsFor(zone))
            continue;
        // Set at once and not when the fade begins, so that a second call in the meantime does not
        // start it again.
        zoneButtons[zone].state = e_zoneOpen;
        const auto appear = [this, zone] {
            uiMap->play(uiMap->getTrackCount(), zoneButtons[zone].fadeInAnimation);
            addChild(panels::makeSparkle(20, 30, getZoneTapPoint(zone)));
        };
        // The weather changes after 0.1 seconds and the zone appears at 1.5. The tap point is read
        // only then, so the sparkles meet the bone where it has moved to.
        runAction(sequence(after(0.1f, [this, zone] { brightenWeatherOf(zone); }), after(1.4f, appear)));
    }
}

} // namespace torvane
