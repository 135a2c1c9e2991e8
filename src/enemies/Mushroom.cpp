/*
 * Puffs out rings of spores that pulse, fade and drift left together. Each shot sends one spore
 * along every ring angle and lays the extra motions over the bullet's own flight.
 */
#include "enemies/Mushroom.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "objects/Motion.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

namespace torvane {
namespace {

constexpr Breed mushroom{"mushroom",
                         e_noContactDamage,
                         {Debris::chunks, "mushroom_particle.png", 5, 10, 50},
                         "hiveWild_splat",
                         Remains::travelOn};

constexpr float driftLength = 2000;

} // namespace

void Mushroom::init(VariationEnum, std::string_view movementName) {
    define(mushroom, movementName);
    if (!game().isMemoryGame) {
        Node* platform = addPlatform();
        platform->setScale(0.5f);
        platform->setPosition(0, -110);
    }
    arm(wholeBody, [this] { shootBullet(); });
}

void Mushroom::shootBullet() {
    if (!stage::isWithinWidth(getPosition()))
        return;
    // The drift matches the speed set for the mushroom's movement: if that comes to 100 a second,
    // the 2000 take 20 seconds.
    const float driftDuration = driftLength / (entry(aiName)["speed"].asFloat() * speedUnit);
    for (const float direction : ringAngles()) {
        const float size = randomFloat(1.5f, 3);
        Bullet* spore = fireBullet(getPosition(), direction);
        spore->setScale(size);
        spore->setOpacity(100);
        spore->setColor(colors::green);
        // 1.3 times 0.769 is very nearly 1, so each pulse ends at the size it began with and the
        // spore does not grow from pulse to pulse.
        spore->runAction(forever(sequence(easeSineOut(scaleBy(0.4f, 1.3f)), easeSineIn(scaleBy(0.2f, 0.769f)))));
        spore->runAction(easeSineIn(fadeOut(entry("bullet")["lifeTime"].asFloat())));
        spore->runAction(moveBy(driftDuration, {-driftLength, 0}));
    }
    playSound("shroomPoof");
}

} // namespace torvane
