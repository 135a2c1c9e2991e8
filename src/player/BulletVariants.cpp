// The enemies' trick shots: bullets that are steered, that come back, and that split.

#include "player/Bullet.h"

#include "engine/base/Random.h"
#include "objects/Frames.h"
#include "objects/Motion.h"

namespace torvane {
namespace {

constexpr float turningPointX = -200;
// Squared: a catch counts within about 31.6 pixels.
constexpr float catchDistanceSquared = 1000;
/// Where a boomerang heads once its thrower is dead.
constexpr Vec2 farRight{5000, 0};

} // namespace

Bullet* Bullet::createModifiable(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameName,
                                 std::string_view type) {
    Bullet* bullet = make<Bullet>();
    bullet->initModifiable(position, speed, angle, lifeTime, frameName, type);
    return bullet;
}

void Bullet::initModifiable(Vec2 position, float newSpeed, float heading, float seconds, std::string_view frameName,
                            std::string_view type) {
    init(position, heading, frameName, type);
    // The course is set before the tween is built, because the tween takes its length from
    // lifeTime. Each step reads bulletAngle afresh, so a change to it in flight turns the bullet
    // at once.
    setCourse(newSpeed, heading, seconds);
    flyAndVanish(tween(lifeTime, 0, 1, [this](float, float dt) {
        setPosition(getPosition() + velocityAlong(bulletAngle) * dt);
        face(bulletAngle);
    }));
}

Bullet* Bullet::createBoomerang(Vec2 position, float speed, float angle, float lifeTime, std::string_view frameFormat,
                                std::string_view type) {
    Bullet* bullet = make<Bullet>();
    bullet->initBoomerang(position, speed, angle, lifeTime, frameFormat, type);
    return bullet;
}

void Bullet::initBoomerang(Vec2 position, float newSpeed, float heading, float seconds, std::string_view frameFormat,
                           std::string_view type) {
    initSpriteFrame(position, heading, frameFormat, type);
    isBoomerang = true;
    setCourse(newSpeed, heading, seconds);

    const float wayOut = turningPointX - position.x;
    // The way out is level whatever the heading. From x = 1000 wayOut is -1200, which at 600
    // pixels a second takes 2 seconds; abs() keeps the time positive.
    runAction(sequence(easeSineOut(moveBy(std::abs(wayOut / speed / speedUnit), {wayOut, 0})),
                       tween(lifeTime, 0, 1, [this](float, float dt) { stepHome(dt); })));
}

void Bullet::initSpriteFrame(Vec2 position, float heading, std::string_view frameFormat, std::string_view type) {
    init(position, heading, formatName(frameFormat, 0), type);
    runAction(forever(animate(collectFrames(frameFormat), 0.01f)));
}

// The spawn id in the name lets a thrower listen for its own shield alone: id 7 gives
// shieldThrower7.
std::string Bullet::catchEventName(int throwerSpawnId) {
    return "shieldThrower" + std::to_string(throwerSpawnId);
}

void Bullet::stepHome(float dt) {
    // The target is looked up at each step, so the boomerang follows a thrower that moves, and
    // turns towards farRight once there is none.
    const Vec2 home = thrower ? thrower->convertToWorldSpace({}) : farRight;
    const Vec2 way = home - convertToWorldSpace({});
    // isSpent keeps the catch from being announced again if another step follows within reach.
    if (way.lengthSquared() < catchDistanceSquared && !isSpent) {
        isSpent = true;
        if (thrower)
            dispatch(Event<>{catchEventName(thrower->spawnId)});
    }
    setPosition(getPosition() + way.normalized() * (speed * speedUnit * dt));
}

void Bullet::clusterizeBullet(float wait, float count, float minSpeedFactor, float maxSpeedFactor, float startAngle,
                              float gravity, std::string_view frameName) {
    // The name is copied into a string because the view may no longer be valid once the wait is
    // over.
    runAction(after(wait, [=, this, picture = std::string(frameName)] {
        isSpent = true;
        for (float index = 0; index < count; ++index) {
            const float splinterSpeed = speed * mix(minSpeedFactor, maxSpeedFactor, randomFloat());
            // The splinters share the full circle evenly: with a count of 4 they leave a quarter
            // turn apart, beginning at startAngle. Each gets a random speed between the two
            // factors, but the parent's whole lifeTime and damage.
            const float heading = startAngle + 2 * pi / count * index;
            create(getPosition(), splinterSpeed, heading, lifeTime, gravity, picture, getObjectTypeName())->damage =
                damage;
        }
    }));
}

} // namespace torvane
