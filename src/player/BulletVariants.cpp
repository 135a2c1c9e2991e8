// The enemies' trick shots: bullets that are steered, that come back, and that split.

#include "player/Bullet.h"

#include "engine/base/Random.h"
#include "objects/Frames.h"
#include "objects/Motion.h"

namespace torvane {
namespace {

constexpr float turningPointX = -200;
constexpr float catchDistanceSquared = 1000;
/// Where a boomerang heads once its thrower is dead.
constexpr Vec2 farRight{5000, 0};

} // namespace

Bullet* Bullet::createModifiable(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameName,
                                 std::string_view type) {
    Bullet* bullet = launch(position, angle, frameName, type);
    bullet->setCourse(speed, angle, lifeTime);
    bullet->flyAndVanish(tween(lifeTime, 0, 1, [bullet](float, float dt) {
        bullet->setPosition(bullet->getPosition() + bullet->velocityAlong(bullet->bulletAngle) * dt);
        bullet->face(bullet->bulletAngle);
    }));
    return bullet;
}

Bullet* Bullet::createBoomerang(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameFormat,
                                std::string_view type) {
    Bullet* bullet = launch(position, angle, formatName(frameFormat, 0), type);
    bullet->isBoomerang = true;
    bullet->setCourse(speed, angle, lifeTime);
    bullet->runAction(forever(animate(collectFrames(frameFormat), 0.01f)));

    const float wayOut = turningPointX - position.x;
    bullet->runAction(sequence(easeSineOut(moveBy(std::abs(wayOut / speed / speedUnit), {wayOut, 0})),
                               tween(lifeTime, 0, 1, [bullet](float, float dt) { bullet->stepHome(dt); })));
    return bullet;
}

std::string Bullet::catchEventName(int throwerSpawnId) {
    return "shieldThrower" + std::to_string(throwerSpawnId);
}

void Bullet::stepHome(float dt) {
    const Vec2 home = thrower ? thrower->convertToWorldSpace({}) : farRight;
    const Vec2 way = home - convertToWorldSpace({});
    if (way.lengthSquared() < catchDistanceSquared && !isSpent) {
        isSpent = true;
        if (thrower)
            dispatch(Event<>{catchEventName(thrower->spawnId)});
    }
    setPosition(getPosition() + way.normalized() * (speed * speedUnit * dt));
}

void Bullet::clusterizeBullet(float wait, float count, float minSpeedFactor, float maxSpeedFactor, float startAngle,
                              float gravity, std::string_view frameName) {
    runAction(after(wait, [=, this, picture = std::string(frameName)] {
        isSpent = true;
        for (float index = 0; index < count; ++index) {
            const float splinterSpeed = speed * mix(minSpeedFactor, maxSpeedFactor, randomFloat());
            const float heading = startAngle + 2 * pi / count * index;
            create(getPosition(), splinterSpeed, heading, lifeTime, gravity, picture, getObjectTypeName())->damage =
                damage;
        }
    }));
}

} // namespace torvane
