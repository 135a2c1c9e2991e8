#pragma once

#include "enemies/Debris.h"
#include "objects/AnimationComponent.h"
#include "objects/GameObject.h"

#include <string_view>
#include <vector>

namespace torvane {

class AIComponent;
class B2Component;
class Bullet;

/// What is left of an enemy after its death.
enum class Remains {
    /// It stops, and goes when its explosion has played.
    none,
    /// Its platform or vine travels on until it leaves the play area.
    travelOn,
};

/// What the code fixes about one variation of an enemy. All else is in the definition of that name.
struct Breed {
    const char* name = "";
    DamageType damageType = e_noContactDamage;
    Debris debris{};
    const char* deathSound = nullptr;
    Remains remains = Remains::none;
    bool hasReward = true;
};

/// The life that all enemies and bosses share. `create` gives a harmless picture, as the memory game shows it. A level
/// then places it and calls `createBody`, and it flies, shoots and is hit until it leaves the play area or its hit
/// points run out; then it bursts and drops its reward. A subclass calls `define`, adds its pictures, and overrides the
/// steps in which it differs.
class Enemy : public GameObject {
public:
    /// Brings it to life where it stands, heading along an angle in radians. The spawn point is not needed for that.
    void createBody(float x, float y, float heading);
    /// For what other enemies send out: puts it among the bullets, and brings it to life there.
    void setLoose(Vec2 from, float heading);

    void update(float dt) override;
    void BeginContact(GameObject* other, b2Contact* contact) override;
    void damageEffect() override;

protected:
    static constexpr const char* bodyName = "body";
    static constexpr const char* platformName = "platformSprite";
    /// How long it takes to turn about.
    static constexpr float turnDuration = 0.2f;

    // --- The steps of its life

    /// Takes the breed's name, definition and properties, and starts the updates.
    void define(const Breed& kind, std::string_view movementName);
    void readProperties(const Value& properties);
    /// The two halves of `createBody`.
    virtual void addBody();
    virtual void addMovement();
    /// It has entered its shooting window.
    virtual void openFire() {}
    /// Its own work in each frame of its life.
    virtual void act() {}
    /// Its hit points have run out; runs once.
    virtual void die() { Explosion(); }
    virtual void Explosion() { burstAt(getPosition()); }

    /// The usual death: it loses its body, its looks and, unless its remains travel on, its movement, and goes off.
    /// Gives the debris.
    ParticleSystem* burstAt(Vec2 where);
    /// Takes away its `looks` and its trimmings.
    void removeLooks();
    /// The breed's debris and sound, the explosion and the reward.
    ParticleSystem* goOffAt(Vec2 where);
    ParticleSystem* addDeathParticle(Vec2 where) const { return breed.debris.scatter(where); }
    void playDeathSound() const;
    /// Plays the "explosionAnimation", after which it is removed unless its remains travel on.
    void explodeAt(Vec2 where);
    static void shakeForBlast();

    // --- Its pictures

    /// These add the component of that definition entry, and give its picture.
    Node* addStill(std::string_view entryName);
    Node* addLoop(std::string_view entryName);
    Node* addCycles(std::string_view entryName, CycleCallbacks callbacks = {});
    Node* addPart(std::string_view entryName, Mount mount);
    Node* addPlatform() { return addPart(platformName, {"platform", "ground"}); }
    /// A child that goes at its death and does not flash, such as a wing.
    Sprite* addTrimming(std::string_view childName, std::string_view picture, Vec2 where);
    /// Adds a wing as a trimming. It beats from the opposite angle to `degrees` and back, each way in `stroke` seconds.
    Sprite* addWing(std::string_view childName, std::string_view picture, Vec2 root, Vec2 where, float degrees,
                    float stroke);
    /// Null when it shows no such component.
    Node* pictureOf(std::string_view componentName) const;
    void flash(std::string_view componentName) const;

    B2Component* physics() const;
    AIComponent* movement() const;
    /// The scale at which its pictures are drawn.
    float pictureScale() const;

    // --- Its weapon

    /// A mark of a shape body, such as its muzzle, measured from that body's anchor. `bodyKey` is the key that names
    /// the shape body in its "physics" entry.
    Vec2 readMark(std::string_view bodyKey, std::string_view markId) const;
    Vec2 readAnchor(std::string_view bodyKey) const;
    /// Where a mark is in the level while this picture, which has the same anchor, shows its shape body.
    Vec2 locate(Vec2 mark, const Node& picture) const;
    /// Fires one bullet of its "bullet" entry, from a point of the level, along an angle in radians.
    Bullet* fireBullet(Vec2 from, float direction);
    /// The directions, in radians, of a ring of as many bullets as its "bullet" entry says.
    std::vector<float> ringAngles() const;
    /// Runs `shot` five times, the "timeBetweenBullets" of its "bullet" entry apart, while it lives.
    void fireSeries(std::function<void()> shot);

    Breed breed;
    /// The components that flash when it is hit and go when it dies, whichever of them it shows at the time.
    std::vector<std::string_view> looks;
    /// Its movement entry has a shooting window; `isShooting` tells whether it is inside.
    bool hasShootingWindow = false;
    bool isShooting = false;
    /// Touching a bird kills it.
    bool diesOnBirds = false;
    /// Bullets that touch it do nothing.
    bool ignoresBullets = false;

private:
    const Value& shapeFile() const;

    std::vector<WeakRef<Node>> trimmings;
};

/// The direction of an offset in counter-clockwise degrees, from -90 to 270, so that left is 180 with no seam near it.
float aimAngle(Vec2 offset);

} // namespace torvane
