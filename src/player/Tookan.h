#pragma once

#include "core/SaveData.h"
#include "engine/files/Value.h"
#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Bullet;
class ParticleSystem;
class Playback;
class ShaderEffect;
class SkeletonNode;
struct HealRequest;

/// What all birds of the squad share: their numbers, body, health and voice. Each of the six kinds adds a weapon.
class Tookan : public GameObject {
public:
    static constexpr int damageTintTag = 8176;

    /// A bare bird, without a definition or a look.
    static Tookan* create() { return make<Tookan>(); }
    void update(float dt) override;

    virtual void createBody(float x, float y);
    /// The trigger is pulled.
    virtual void shoot() {}
    /// The trigger is let go; a shot under way still finishes.
    virtual void idle() { isFiring = false; }

    void BeginContact(GameObject* other, b2Contact* contact) override;
    void EndContact(GameObject* other, b2Contact* contact) override;
    void updateHpAfterDamage(float amount, bool flag = false) { updateHpAfterDamageByTestMode(amount, flag); }
    void updateHpAfterDamageByTestMode(float amount, bool flag = false);
    /// Counted: the bird can be hurt again once every `true` has had its `false`. Not for use in a contact callback.
    void setInvulnerable(bool on);

    /// Applies the upgrades that the player has bought, and the level's difficulty.
    void updateStatValues(const SaveData::Stats& levels);
    void initSpecificStat();
    /// Both count the super-bird power-up in.
    float getDamage() const;
    float getAutoDamage() const;
    /// Of the skin that it wears.
    const std::string& getSkeletonFile() const { return skeletonJsonFile; }

    /// In world space.
    Vec2 getMuzzlePosition(std::string_view bone = "muzzle") const;
    /// Sets the speed of the bird's animations.
    void setSlowMotion(float speed);
    void setSuperTookan(bool on);

    void playLetsGoSound() const;
    void playHappySound() const;
    void playDamageSound() const;
    void playDeathSound() const;

    /// The bird's index in the squad.
    int tookanNumber = 0;
    /// The damage that it takes to kill the bird.
    float hitpoints = 1;
    /// The health left, as a share. The bird dies at 0.
    float normalizedHp = 1;
    int invulnerableCount = 0;
    bool isFiring = false;
    /// No shot is under way, so the trigger starts one at once.
    bool isReadyToFire = true;
    bool isDead = false;
    bool isFlying = false;

    // From "tookans.plist". Those ending in "Auto" are for a gun that fires by itself.
    float bulletDamage = 0;
    float bulletDamageAuto = 0;
    /// Shots a second.
    float attackSpeed = 0;
    float attackSpeedAuto = 0;
    float gameScale = 1;
    float physicsScale = 1;
    float bulletSpeed = 1;
    float bulletSpeedAuto = 1;
    float bulletLifeTime = 1;
    float bulletLifeTimeAuto = 1;
    /// In percent, but a fraction for the shotgun.
    float critChance = 0;
    float critChanceAuto = 0;
    /// How many enemies one of the sniper's shots passes through.
    float damagePenalty = 0;
    int bulletPerShot = 1;
    /// The share of full health that one sting of the medic's swarm brings home.
    float lifeSteal = 0;
    float reloadTime = 1;
    int magazineSize = 1;
    float damageRadius = 1;
    float fireDps = 0;
    float shieldChance = 0;
    std::string stat1Name;
    std::string stat2Name;
    std::string stat3Name;

    PhysicsBody body;
    SkeletonNode* skeleton = nullptr;

protected:
    /// The start of every kind's `init`: reads the bird's numbers and gives it its skeleton.
    void initBird(std::string_view birdName, std::string_view restingAnimation = "idle");
    /// Holds the trigger, and answers whether that starts a shot now.
    bool pullTrigger();

    /// Stretch an animation to the length of one shot: once, or in a loop for the automatic gun.
    void setAnimationWithAttackSpeed(int track, std::string_view animation);
    void setAnimationWithAttackSpeedAuto(int track, std::string_view animation);

    /// Where bullets start, in the space of the level's layers.
    Vec2 muzzleOnStage(std::string_view bone = "muzzle") const;
    /// Gives a new bullet its damage, its roll for a critical hit and its size.
    static void arm(Bullet* bullet, float shotDamage, float criticalPercent);

private:
    void initGeneral(std::string_view birdName);
    void setStat(std::string_view statName, float value);
    void initializeSound();

    // TookanHealth.cpp
    void initializeDamageTintAction();
    void initHealingParticle();
    void heal(const HealRequest& request);
    void mourn();

    Ref<ShaderEffect> reddenEffect;
    ActionPtr damageTintAction;
    WeakRef<ParticleSystem> healingParticle;
    std::vector<std::string> letsGoSounds;
    std::vector<std::string> damageSounds;
    std::vector<std::string> happySounds;
    std::vector<std::string> deathSounds;
    std::string skeletonJsonFile;
    std::string skeletonAtlasFile;
    Value physicsDefinition;
    std::string physicsBodyName;
};

} // namespace torvane
