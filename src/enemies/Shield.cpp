/*
 * A shield is made in two steps: init stores its kind and the carrier's skeleton, then one of two
 * setups reads the carrier's definition. The carrier calls createBody afterwards to give it a
 * fixture. Contacts are passed to that body, and changes of hp choose a skin when there is a
 * skeleton to wear it.
 */
#include "enemies/Shield.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/B2Component.h"
#include "objects/Frames.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr const char* look = "shieldSprite";
constexpr Debris shards{Debris::chunks, "monkey_shield_particle.png", 5, 8, 60};
constexpr int lastRicochetSound = 9;

} // namespace

Shield* Shield::createWithSpriteSheet(VariationEnum kind, std::string_view carrierName) {
    Shield* shield = make<Shield>(kind, nullptr);
    shield->initWithSpriteSheet(carrierName);
    return shield;
}

Shield* Shield::createWithSkin(VariationEnum kind, std::string_view carrierName, SkeletonNode* carrierSkeleton) {
    Shield* shield = make<Shield>(kind, carrierSkeleton);
    shield->initWithSkin(carrierName);
    return shield;
}

void Shield::init(VariationEnum kind, SkeletonNode* carrierSkeleton) {
    variation = kind;
    skeleton = carrierSkeleton;
}

void Shield::initWithSpriteSheet(std::string_view carrierName) {
    // With no frames named, the shield gets no picture and is left with its properties and its
    // body.
    if (!defineFrom(carrierName)["frames"].asString().empty())
        addPart(look, {"shieldBody", "shield"});
}

void Shield::initWithSkin(std::string_view carrierName) {
    const Value& properties = defineFrom(carrierName);
    invulnerable = variation == e_shieldInvulnerable;
    shieldCollision = deflect;
    skinMaxNumber = properties["skinMaxNumber"].asInt();
    skinName = properties["skinName"].asString();
    // Comes after skinName is read, because the pattern is formatted with the current index, which
    // is still 0.
    setNewSkin();
}

const Value& Shield::defineFrom(std::string_view carrierName) {
    definition = &game().getDefinition(carrierName);
    const Value& properties = entry("shieldProperties");
    readProperties(properties);
    scheduleUpdate();
    return properties;
}

void Shield::createBody(float x, float y, float turn, std::string_view fixtureId) {
    setOff(turn);
    // The component goes by the fixture's name, and BeginContact and Explosion look it up by this
    // stored copy.
    bodyComponentName = fixtureId;
    B2Component* body = B2Component::createBody(this, "shieldBody", fixtureId, {x, y}, turn);
    body->setName(bodyComponentName);
    addComponent(body);
}

void Shield::setObjectHp(float value) {
    hp = value;
    // The clamp keeps the index on a skin that exists: with a skinMaxNumber of 3, a stage of 5
    // becomes 3 and -1 becomes 0. With a picture of its own the maximum stays 0, so the index does
    // too.
    const int newIndex = std::clamp(damageStage(hp, maxHp, skinMaxNumber), 0, skinMaxNumber);
    // The exchange stores the new index and hands back the old one, so the skin is set only when
    // the stage has changed.
    if (std::exchange(skinIndex, newIndex) != newIndex)
        setNewSkin();
}

void Shield::setNewSkin() {
    if (skeleton)
        skeleton->setSkin(formatName(skinName, skinIndex));
}

void Shield::BeginContact(GameObject* other, b2Contact* contact) {
    if (auto* body = getComponent<B2Component>(bodyComponentName))
        body->beginContact(other, contact);
}

void Shield::Explosion() {
    removeComponent(bodyComponentName);
    removeComponent(look);
    // The shield's position is in its carrier's space, so it is carried over to the space that the
    // carrier itself lies in.
    const Vec2 where = getParent()->getNodeToParentTransform().apply(getPosition());
    explodeAt(where);
    if (getName() == monkeyShieldName) {
        shards.scatter(where);
        playSound("explode_4");
    }
}

ShieldCollision Shield::deflect(float bulletAngle) {
    // An angle of 0 reflects and pi absorbs; the limit of a quarter turn either way still
    // reflects.
    return std::abs(bulletAngle) <= pi / 2 ? e_reflect : e_absorb;
}

ShieldCollision Shield::deflectWithRicochet(float bulletAngle) {
    const ShieldCollision answer = deflect(bulletAngle);
    if (answer == e_reflect)
        playSound(formatName("ricochet%d", randomInt(0, lastRicochetSound)));
    return answer;
}

} // namespace torvane
