/*
 * Builds a bird from its catalogue entry and gives the weapon kinds the tools they share for
 * firing. Set-up runs in a fixed order: the entry's numbers and stat names are read first, then
 * the bought upgrades overwrite some of them and the level's difficulty divides damage and health,
 * and only then is the skeleton made from the file names and scale found on the way. Two tables
 * tie entry keys and stat names to members, so that loading and upgrading both work by lookup. In
 * a fight, a kind asks `pullTrigger` whether a shot starts, fits the animation to the attack speed
 * and arms its bullets.
 */
#include "player/Tookan.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Stage.h"
#include "player/Bullet.h"
#include "player/FlockEvents.h"
#include "player/PowerUpFactors.h"
#include "player/TookanCatalogue.h"

#include <fmt/core.h>

namespace torvane {
namespace {

/// A number of a bird: its key in the bird's entry, and the name of the stat that upgrades it, if there is one.
template <class Number>
struct Field {
    std::string_view key;
    Number Tookan::*member;
    // Left empty, the number has no upgrade; `setStat` returns early on an empty name, so it can't
    // match all such rows at once.
    std::string_view statName = {};
};

// `initGeneral` fills every row by its key, and `setStat` finds a row by its stat name. That name
// has to equal the one in the bird's entry to the letter, or the upgrade changes nothing.
constexpr Field<float> realFields[]{
    {"hp", &Tookan::hitpoints, "Hitpoints"},
    {"damage", &Tookan::bulletDamage, "Damage"},
    {"damageAuto", &Tookan::bulletDamageAuto, "Damage Auto"},
    {"attackSpeed", &Tookan::attackSpeed, "Attack Speed"},
    {"attackSpeedAuto", &Tookan::attackSpeedAuto},
    {"gameScale", &Tookan::gameScale},
    {"physicsScale", &Tookan::physicsScale},
    {"bulletSpeed", &Tookan::bulletSpeed},
    {"bulletSpeedAuto", &Tookan::bulletSpeedAuto},
    {"bulletLifeTime", &Tookan::bulletLifeTime},
    {"bulletLifeTimeAuto", &Tookan::bulletLifeTimeAuto},
    {"critChance", &Tookan::critChance, "Critical Chance"},
    {"critChanceAuto", &Tookan::critChanceAuto},
    {"damagePenalty", &Tookan::damagePenalty, "Bullet Penetration"},
    {"lifeSteal", &Tookan::lifeSteal, "Life Steal"},
    {"reloadTime", &Tookan::reloadTime, "Reload Time"},
    {"damageRadius", &Tookan::damageRadius, "Damage Radius"},
    {"fireDps", &Tookan::fireDps},
    {"shieldChance", &Tookan::shieldChance},
};

// Whole numbers need a table of their own, since a pointer to a float member can't point to an
// int.
constexpr Field<int> wholeFields[]{
    {"bulletPerShot", &Tookan::bulletPerShot, "Bullets Per Shot"},
    {"magazineSize", &Tookan::magazineSize, "Magazine Size"},
};

// Numbers start at 0, so a count of 3 for the mood "death" gives names ending in `_death_0` to
// `_death_2`.
std::vector<std::string> voiceLines(std::string_view bird, std::string_view mood, int count) {
    std::vector<std::string> lines;
    for (int number = 0; number < count; ++number)
        lines.push_back(fmt::format("tookans/{}_{}_{}", bird, mood, number));
    return lines;
}

} // namespace

void Tookan::initBird(std::string_view birdName, std::string_view restingAnimation) {
    initGeneral(birdName);
    // This needs the stat names and base numbers from `initGeneral`; run earlier, its results
    // would be overwritten by the entry's.
    initSpecificStat();
    objectType = e_player;

    const auto rig = GameManager::createSkeletonData(skeletonJsonFile, skeletonAtlasFile, gameScale);
    skeleton = addChild(SkeletonNode::create(rig), "body");
    skeleton->play(0, restingAnimation, PlayMode::loop);
    scheduleUpdate();
}

void Tookan::initGeneral(std::string_view birdName) {
    // The name comes first because the skin lookup below, the voice lines and the saved stats all
    // go by `getName()`.
    setName(birdName);
    const Value bird = readTookanEntry(birdName);

    skeletonJsonFile = wornSkinOf(getName()) + ".json";
    skeletonAtlasFile = wornSkinOf(getName()) + ".atlas";
    physicsDefinition = game().getShapeFile(bird["physicsFile"].asString() + ".plist");
    physicsBodyName = bird["physicsBody"].asString();

    for (const auto& field : realFields)
        this->*field.member = bird[field.key].asFloat();
    for (const auto& field : wholeFields)
        this->*field.member = bird[field.key].asInt();
    stat1Name = statOf(bird, 0)["name"].asString();
    stat2Name = statOf(bird, 1)["name"].asString();
    stat3Name = statOf(bird, 2)["name"].asString();

    listen(events::healTookans, [this](const HealRequest& request) { heal(request); });
    listen(events::tookanDied, [this] { mourn(); });
    // Parked birds hear this too, so the check leaves the cheer to the one in flight.
    listen(events::allWaveMembersKilled, [this] {
        if (isFlying)
            playHappySound();
    });
    initializeSound();
    initializeDamageTintAction();
}

void Tookan::initSpecificStat() {
    updateStatValues(saved().statsOf(getName()));
}

// Each upgrade level goes through the curve at the same position, and the result replaces the
// entry's number. The division has to come after that or it would be lost: a curve value of 30
// with a divisor of 1.5 leaves 20 damage.
void Tookan::updateStatValues(const SaveData::Stats& levels) {
    const auto& curves = game().statValueFunctions.at(getName());
    setStat(stat1Name, curves.at(0)(levels[0]));
    setStat(stat2Name, curves.at(1)(levels[1]));
    setStat(stat3Name, curves.at(2)(levels[2]));

    const float divisor = game().levelDifficultyDivisors.at(game().currentLevel);
    bulletDamage /= divisor;
    hitpoints /= divisor;
}

void Tookan::setStat(std::string_view statName, float value) {
    if (statName.empty())
        return;
    for (const auto& field : realFields) {
        if (field.statName == statName)
            this->*field.member = value;
    }
    for (const auto& field : wholeFields) {
        // The cast drops the fraction, so a curve value of 4.9 bullets gives 4.
        if (field.statName == statName)
            this->*field.member = static_cast<int>(value);
    }
}

void Tookan::createBody(float x, float y) {
    body = PhysicsBody(this, {x, y});
    body.addShape(physicsDefinition, physicsBodyName, "hitBox", physicsScale, collision::playerBody);
}

// A pull during a shot still sets `isFiring` but gets false. The first pull uses up
// `isReadyToFire`, and no later one gets true until the flag is set again.
bool Tookan::pullTrigger() {
    isFiring = true;
    return std::exchange(isReadyToFire, false);
}

float Tookan::getDamage() const {
    // With the super-bird power-up, 30 damage becomes 45; the automatic gun's 30 would become 60.
    return bulletDamage * (game().isSuperTookanActive ? 1.5f : 1.0f);
}

float Tookan::getAutoDamage() const {
    return bulletDamageAuto * (game().isSuperTookanActive ? 2.0f : 1.0f);
}

void Tookan::arm(Bullet* bullet, float shotDamage, float criticalPercent) {
    bullet->damage = shotDamage;
    bullet->setCriticalChance(criticalPercent);
    bullet->setScale(superScale());
}

void Tookan::setAnimationWithAttackSpeed(int track, std::string_view animation) {
    Playback& shot = skeleton->play(track, animation);
    // Playing at duration times shots a second makes one run last exactly one shot: a 0.5 s
    // animation at 4 shots a second plays at double speed and takes 0.25 s.
    shot.setTimeScale(shot.getDuration() * attackSpeed);
}

void Tookan::setAnimationWithAttackSpeedAuto(int track, std::string_view animation) {
    Playback& shot = skeleton->play(track, animation, PlayMode::loop);
    shot.setTimeScale(shot.getDuration() * attackSpeedAuto);
}

Vec2 Tookan::getMuzzlePosition(std::string_view bone) const {
    return skeleton->boneToWorld(bone);
}

Vec2 Tookan::muzzleOnStage(std::string_view bone) const {
    return stage::fromWorld(getMuzzlePosition(bone));
}

void Tookan::setSlowMotion(float speed) {
    skeleton->setTimeScale(speed);
}

void Tookan::setSuperTookan(bool on) {
    // This scales the skeleton inside the bird, apart from the scale that
    // `Player::startSuperTookan` puts on the bird itself.
    skeleton->setScale(on ? superTookanScale : 1);
}

void Tookan::initializeSound() {
    // Each count has to match the recordings at hand, as a line is later picked at random from the
    // whole list.
    happySounds = voiceLines(getName(), "happy", 5);
    damageSounds = voiceLines(getName(), "damage", 5);
    deathSounds = voiceLines(getName(), "death", 3);
    letsGoSounds = voiceLines(getName(), "letsgo", 10);
}

void Tookan::playLetsGoSound() const {
    playSound(randomElement(letsGoSounds));
}

void Tookan::playHappySound() const {
    playSound(randomElement(happySounds));
}

void Tookan::playDamageSound() const {
    playSound(randomElement(damageSounds));
}

void Tookan::playDeathSound() const {
    playSound(randomElement(deathSounds));
}

} // namespace torvane
