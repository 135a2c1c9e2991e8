/*
 * Shows a bird outside the fight, as a looping skeleton in its worn skin with a record of its
 * catalogue data. The record is read first, since the skeleton takes its skin and scale from it. A
 * health bar can be added, which an action of the avatar refreshes every frame from the game's
 * shared list of health shares.
 */
#include "player/TookanAvatar.h"

#include "core/Game.h"
#include "engine/scene/Sprite.h"
#include "objects/Motion.h"
#include "player/BirdHpBar.h"
#include "player/TookanCatalogue.h"

namespace torvane {
namespace {

// The two curve functions aren't listed and so stay empty.
TookanAvatar::tookanStat readStat(const Value& stat) {
    return {stat["name"].asString(), stat["abbr"].asString(), stat["value"].asFloat(), stat["price"].asInt()};
}

TookanAvatar::tookanProperties readProperties(const std::string& birdName) {
    const Value bird = readTookanEntry(birdName);
    return {.name = birdName,
            .rank = bird["rank"].asInt(),
            .position = bird["position"].asInt(),
            .skin = wornSkinOf(birdName),
            .stat1 = readStat(statOf(bird, 0)),
            .stat2 = readStat(statOf(bird, 1)),
            .stat3 = readStat(statOf(bird, 2)),
            .avatarScale = bird["avatarScale"].asFloat(),
            .posModifX = bird["posModifX"].asFloat(),
            .posModifY = bird["posModifY"].asFloat(),
            .contentSizeX = bird["contentSizeX"].asFloat(),
            .contentSizeY = bird["contentSizeY"].asFloat(),
            .hp = bird["hp"].asFloat()};
}

} // namespace

void TookanAvatar::init(std::string_view birdName, std::string_view animation) {
    properties = readProperties(std::string(birdName));
    SkeletonNode::init(properties.skin, properties.avatarScale);
    play(0, animation, PlayMode::loop);
    setRealTime(true);
}

LoadingBar* TookanAvatar::createHpBar(int index) {
    BirdHpBar* bar = BirdHpBar::create();
    // The action runs on the avatar while the bar lives wherever the caller puts it, so a weak
    // reference lets the bar go first.
    runAction(everyFrame([bar = WeakRef(bar), index](float) {
        if (!bar)
            return;
        // A share of 0.4 shows as 40 percent.
        bar->setPercent(100 * *game().tookanNormalizedHps.at(index));
        bar->hpBarFrame->setOpacity(bar->getPercent() > 0 ? 255 : 0);
    }));
    return bar;
}

} // namespace torvane
