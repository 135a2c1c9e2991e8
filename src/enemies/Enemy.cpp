/*
 * Runs an enemy from its definition to its death. `define` loads the properties and starts the
 * updates, and `createBody` later adds the physics body and the movement. Contacts merely lower
 * the hit points; `update` notices when they have run out and calls `die`, which by default leads
 * through `Explosion` to `burstAt`. Components are found again by name, so a missing body is also
 * the sign that the enemy is dead or not yet alive.
 */
#include "enemies/Enemy.h"

#include "core/Game.h"
#include "objects/AIComponent.h"
#include "objects/B2Component.h"
#include "objects/ShapeFile.h"
#include "objects/Stage.h"
#include "player/Bullet.h"

#include <numbers>

namespace torvane {
namespace {

constexpr int shotsInSeries = 5;

} // namespace

// Must come before anything that reads the definition, such as `readMark` or `fireBullet`. Updates
// start here, ahead of `createBody`, so `act` has to cope with an enemy that has no body or
// movement yet.
void Enemy::define(const Breed& kind, std::string_view movementName) {
    breed = kind;
    aiName = movementName;
    damageType = breed.damageType;
    setName(breed.name);
    definition = &game().getDefinition(breed.name);
    readProperties(entry("properties"));
    scheduleUpdate();
}

void Enemy::readProperties(const Value& properties) {
    setObjectType(properties["type"].asString());
    hp = maxHp = properties["hp"].asFloat();
    damage = properties["damage"].asFloat();
    // `goOffAt` tests the same flag, so a breed without a reward needs no such entries.
    if (breed.hasReward) {
        coin = properties["coin"].asFloat();
        powerUp = properties["powerUp"].asFloat();
    }
}

// The movement has to be added before the shooting window is hooked up, as the callback is set on
// that component. `isShooting` follows both entering and leaving, while `openFire` runs on
// entering.
void Enemy::createBody(float, float, float heading) {
    setOff(heading);
    addBody();
    addMovement();
    if (hasShootingWindow) {
        movement()->initShootingCallBack([this](bool isInside) {
            isShooting = isInside;
            if (isInside)
                openFire();
        });
    }
}

void Enemy::setLoose(Vec2 from, float heading) {
    setPosition(from);
    stage::layer(stage::Layer::bullet)->addChild(this);
    createBody(from.x, from.y, heading);
}

void Enemy::addBody() {
    addComponent(B2Component::createBody(this, bodyName));
}

void Enemy::addMovement() {
    addComponent(AIComponent::create(this, aiName));
}

// Stopping the updates before `die` is what makes the death happen once, since the hit points stay
// at or below zero afterwards. `act` still runs in the frame in which they are found to have run
// out.
void Enemy::update(float dt) {
    GameObject::update(dt);
    updateOldPosition();
    act();
    if (hp <= 0) {
        unscheduleUpdate();
        die();
    }
}

void Enemy::BeginContact(GameObject* other, b2Contact* contact) {
    B2Component* body = physics();
    if (!body || invulnerable)
        return;
    // Sets the hit points and leaves the rest to the next `update`: Box2D does not let bodies be
    // destroyed during a contact callback, and dying removes the body.
    if (diesOnBirds && other->objectType == e_player)
        setObjectHp(0);
    if (ignoresBullets)
        return;
    body->beginContact(other, contact);
    // Continuous damage gives no flash from here.
    if (other->damageType == e_instantDamage)
        damageEffect();
}

void Enemy::damageEffect() {
    for (const std::string_view look : looks)
        flash(look);
}

// With the body gone, `BeginContact` returns early and a running `fireSeries` falls silent.
// Remains that travel on keep their movement, but lose its shooting callback, which would
// otherwise open fire from an empty platform.
ParticleSystem* Enemy::burstAt(Vec2 where) {
    removeComponent(bodyName);
    removeLooks();
    if (breed.remains == Remains::none)
        removeComponent(aiName);
    else if (AIComponent* travel = movement())
        travel->stopShootingCallBack();
    return goOffAt(where);
}

void Enemy::removeLooks() {
    for (const std::string_view look : looks)
        removeComponent(look);
    // The exchange empties the list before the children go. A trimming may have been removed
    // already, so each weak reference is tested.
    for (Node* trimming : std::exchange(trimmings, {}))
        if (trimming)
            trimming->removeFromParent();
}

// The result is null for a breed without a debris picture, so a caller may adjust it only if its
// breed has one.
ParticleSystem* Enemy::goOffAt(Vec2 where) {
    ParticleSystem* debris = addDeathParticle(where);
    playDeathSound();
    explodeAt(where);
    if (breed.hasReward)
        valueReleaseWithPosition(where);
    return debris;
}

void Enemy::playDeathSound() const {
    if (breed.deathSound)
        playSound(breed.deathSound);
}

void Enemy::explodeAt(Vec2 where) {
    const auto leave = [this] {
        if (breed.remains == Remains::none)
            removeFromParent();
    };
    addComponent(AnimationComponent::createExplosionAnimation(this, "explosionAnimation", leave))
        ->displayNode->setPosition(where);
}

void Enemy::shakeForBlast() {
    game().screenShake(1, 200, 60);
}

Node* Enemy::addStill(std::string_view entryName) {
    return addComponent(AnimationComponent::createSprite(this, entryName))->displayNode;
}

Node* Enemy::addLoop(std::string_view entryName) {
    return addComponent(AnimationComponent::createMainAnimation(this, entryName))->displayNode;
}

Node* Enemy::addCycles(std::string_view entryName, CycleCallbacks callbacks) {
    return addComponent(AnimationComponent::createMainAnimation(this, entryName, std::move(callbacks)))->displayNode;
}

Node* Enemy::addPart(std::string_view entryName, Mount mount) {
    return addComponent(AnimationComponent::createPartAnimation(this, entryName, mount))->displayNode;
}

Sprite* Enemy::addTrimming(std::string_view childName, std::string_view picture, Vec2 where) {
    Sprite* trimming = addChild(Sprite::create(picture, where), childName);
    trimmings.emplace_back(trimming);
    return trimming;
}

// With 30 degrees it starts at -30, swings to 30 and returns. Negative degrees give the mirrored
// beat, for a wing on the other side.
Sprite* Enemy::addWing(std::string_view childName, std::string_view picture, Vec2 root, Vec2 where, float degrees,
                       float stroke) {
    Sprite* wing = addTrimming(childName, picture, where);
    wing->setAnchorPoint(root);
    wing->setRotation(-degrees);
    wing->runAction(forever(sequence(easeSineIn(rotateTo(stroke, degrees)), easeSineOut(rotateTo(stroke, -degrees)))));
    return wing;
}

Node* Enemy::pictureOf(std::string_view componentName) const {
    const auto* look = getComponent<AnimationComponent>(componentName);
    return look ? look->displayNode.get() : nullptr;
}

void Enemy::flash(std::string_view componentName) const {
    if (auto* look = getComponent<AnimationComponent>(componentName))
        look->damageColor();
}

B2Component* Enemy::physics() const {
    return getComponent<B2Component>(bodyName);
}

AIComponent* Enemy::movement() const {
    return getComponent<AIComponent>(aiName);
}

float Enemy::pictureScale() const {
    return entry("properties")["scale"].asFloat();
}

const Value& Enemy::shapeFile() const {
    return game().getShapeFile(entry("physics")["plist"].asString());
}

// `bodyKey` is looked up twice over: the "physics" entry turns it into the name of a shape body,
// and the shape file has the mark under that name.
Vec2 Enemy::readMark(std::string_view bodyKey, std::string_view markId) const {
    const Value& keys = entry("physics");
    return getSomePointForBodyFromPhysicsEditor(shapeFile(), keys[bodyKey].asString(), markId, keys["scale"].asFloat());
}

Vec2 Enemy::readAnchor(std::string_view bodyKey) const {
    return getAnchorPointForBodyFromPhysicsEditor(shapeFile(), entry("physics")[bodyKey].asString());
}

// The picture's transform applies its scale, so the mark is divided by that scale beforehand. A
// picture of 200 by 100 with a central anchor has its origin at (100, 50); at scale 0.5 the mark
// (30, 10) becomes (60, 20), which gives the point (160, 70) inside the picture.
Vec2 Enemy::locate(Vec2 mark, const Node& picture) const {
    const Size size = picture.getContentSize();
    const Vec2 anchor = picture.getAnchorPoint();
    const Vec2 origin{size.width * anchor.x, size.height * anchor.y};
    return stage::fromWorld(picture.convertToWorldSpace(origin + mark / pictureScale()));
}

Bullet* Enemy::fireBullet(Vec2 from, float direction) {
    const Value& shot = entry("bullet");
    Bullet* bullet = Bullet::create(from, shot["speed"].asFloat(), direction, shot["lifeTime"].asFloat(),
                                    shot["image"].asString(), shot["type"].asString());
    bullet->damage = shot["damage"].asFloat();
    return bullet;
}

// The start angle is in radians too. Four bullets from 0 give 0, π/2, π and 3π/2; a number of zero
// gives an empty ring.
std::vector<float> Enemy::ringAngles() const {
    const int count = entry("bullet")["number"].asInt();
    const double first = entry("bullet")["startAngle"].asFloat();
    std::vector<float> angles;
    for (int i = 0; i < count; ++i)
        angles.push_back(static_cast<float>(first + i * 2 * std::numbers::pi / count));
    return angles;
}

// The first shot comes at once and the last wait follows the fifth. Life is tested anew before
// each shot, because an enemy whose platform travels on outlives its body, and its actions may
// still be running.
void Enemy::fireSeries(std::function<void()> shot) {
    const float gap = entry("bullet")["timeBetweenBullets"].asFloat();
    const auto shootIfAlive = [this, shot = std::move(shot)] {
        if (physics())
            shot();
    };
    runAction(repeat(sequence(call(shootIfAlive), delay(gap)), shotsInSeries));
}

// The arc tangent covers just the right half, so 180 is added on the left: (1, -1) gives -45, (-1,
// 1) gives -45 + 180 = 135, and (-1, -1) gives 225. A zero x is handled first to avoid the
// division; straight down is then 270, and no offset at all counts as up.
float aimAngle(Vec2 offset) {
    if (offset.x == 0)
        return offset.y >= 0 ? 90 : 270;
    return toDegrees(std::atan(offset.y / offset.x)) + (offset.x < 0 ? 180.0f : 0.0f);
}

} // namespace torvane
