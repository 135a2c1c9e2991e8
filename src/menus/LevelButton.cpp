/*
 * Builds a level's tile from the saved progress and, when it is chosen, sets the game up for that
 * level. Levels count from 1 here but from 0 in the game's and the save's tables, hence the many
 * `- 1`. init() decides whether the tile is open, then adds stars and number; a star earned since
 * the last showing sets hasNewStar, which update() later turns into page turns of the surrounding
 * list.
 */
#include "menus/LevelButton.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "menus/LevelListNode.h"
#include "menus/Panels.h"
#include "ui_kit/Localized.h"

#include <utility>

namespace torvane {
namespace {

constexpr Color numberColor{255, 217, 0};
constexpr Color lockedNumberColor{150, 150, 150};
constexpr int lockedNumberOpacity = 150;
constexpr float numberLift = 10;

constexpr float slotY = -30;
constexpr float starSpacing = 50;
constexpr float starScale = 0.4f;
constexpr float newStarDelay = 1;

} // namespace

int LevelButton::getZoneForOverallLevel(int level) {
    return game().zoneOfLevel(level - 1);
}

int LevelButton::getLocalLevelFromOverallLevel(int level) {
    return game().localLevelOf(level - 1) + 1;
}

void LevelButton::init(int overallLevel) {
    const int zone = getZoneForOverallLevel(overallLevel);
    const int localLevel = getLocalLevelFromOverallLevel(overallLevel);
    // The save holds the index of the last level won, so a stored 2 means three wins and opens
    // local levels 1 to 4: those won and the next one.
    const int levelsWon = saved().lastWonLevelZone[zone] + 1;
    const bool isPlayable = saved().zoneUnlockStat[zone] != e_zoneLocked && localLevel <= levelsWon + 1;
    const bool isBossLevel = localLevel == game().zoneLevelCounts[zone];

    // Has to come first: it alone receives overallLevel, which the steps below read back through
    // getLevel().
    initTile(overallLevel, isPlayable, isBossLevel);
    if (isPlayable) {
        // Creates the holders that showStar() fills, so it must run before showSavedStars().
        addStarSlot();
        showSavedStars();
    }
    if (!isBossLevel)
        addNumber(isPlayable);
    scheduleUpdate();
}

void LevelButton::addNumber(bool isPlayable) {
    Label* number = localizedLabel(std::to_string(getLevel()), {60, 120});
    setTitleLabel(number);
    number->setPositionY(number->getPositionY() + numberLift);
    number->setColor(isPlayable ? numberColor : lockedNumberColor);
    if (!isPlayable)
        number->setOpacity(lockedNumberOpacity);
}

void LevelButton::addStarSlot() {
    Sprite* slot = addChild(Sprite::create("star_slot.png", {getContentSize().width / 2, slotY}), -1, "starSlotNode");
    slot->setCascadeOpacityEnabled(true);
    Vec2 socket = slot->getContentSize().center() + Vec2{-starSpacing, 2};
    // Taken by reference so that the new nodes land in starHolders. The sockets start 50 left of
    // the centre and move 50 to the right each time: -50, 0, 50.
    for (Node*& holder : starHolders) {
        holder = slot->addChild(Node::create());
        holder->setCascadeOpacityEnabled(true);
        holder->setPosition(socket);
        socket.x += starSpacing;
    }
}

void LevelButton::showSavedStars() {
    for (int star = 0; star < starsPerLevel; ++star) {
        SaveSlot<int>& record = saved().levelStarStat[getLevel() - 1][star];
        if (record == e_starShown) {
            showStar(star, false);
        } else if (record == e_starJustEarned) {
            // Marked as shown at once, not when the animation runs, so a list built later shows
            // this star without effects. Any other state draws nothing.
            record.store(e_starShown);
            hasNewStar = true;
            runAction(after(newStarDelay, [this, star] { showStar(star, true); }));
        }
    }
}

void LevelButton::showStar(int star, bool withEffects) {
    Sprite* picture = starHolders[star]->addChild(Sprite::create("level_button_star.png"));
    picture->setScale(starScale);
    picture->setRotation(-10);
    if (!withEffects)
        return;
    picture->addChild(panels::makeSparkle(20, 20, picture->getContentSize().center() * starScale));
    playSound("ching");
    picture->runAction(sequence(easeElasticOut(scaleTo(0.5f, 0.65f)), scaleTo(0.1f, starScale)));
}

// The turning waits for an update because the list creates its buttons before attaching them, and
// during init() holding() would find no list. Clearing the flag first keeps later updates from
// undoing the player's own scrolling.
void LevelButton::update(float) {
    if (!std::exchange(hasNewStar, false))
        return;
    LevelListNode* list = LevelListNode::holding(*this);
    // Local levels 1 to 10 give page 0, and 11 gives page 1. The loop makes that many single
    // turns, which counts on the list still being at its first page.
    const int page = (getLocalLevelFromOverallLevel(getLevel()) - 1) / LevelListNode::levelsPerPage;
    for (int turn = 0; list && turn < page; ++turn)
        list->scrollRight();
}

Event<Vec2> LevelButton::choose() const {
    game().isMemoryGame = false;
    // Stored from 0, so choosing level 12 sets 11.
    game().currentLevel = getLevel() - 1;
    const bool startsInGame = game().levelStartsInGame[getLevel() - 1];
    return startsInGame ? events::goToGameScene : events::goToUpgradeScene;
}

} // namespace torvane
