#include "player/TookanAvatar.h"

#include "core/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "objects/Motion.h"
#include "player/TookanCatalogue.h"

namespace torvane {
namespace {

constexpr Color healthGreen{14, 255, 24};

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
    LoadingBar* bar = LoadingBar::create("hp_bar.png");
    bar->setColor(healthGreen);
    bar->setScale(0.3f);
    Sprite* frame = bar->addChild(Sprite::create("hp_bar_frame.png", bar->getContentSize().center()));

    runAction(everyFrame([bar = WeakRef(bar), frame, index](float) {
        if (!bar)
            return;
        bar->setPercent(100 * *game().tookanNormalizedHps.at(index));
        frame->setOpacity(bar->getPercent() > 0 ? 255 : 0);
    }));
    return bar;
}

} // namespace torvane
