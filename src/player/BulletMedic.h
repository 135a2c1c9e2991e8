#pragma once

#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"

namespace torvane {

class ParticleSystem;
class Tookan;

/// The medic's swarm of flies. It flies to the right edge and back, and each enemy that it stings on the way adds to
/// the charge with which it heals the flock. The node stays where it was released: only the flies and the body move.
class BulletMedic : public GameObject {
public:
    static constexpr float fullCharge = 8;

    /// Puts the swarm into the running level.
    static BulletMedic* create(Vec2 worldPosition, Tookan* owner) { return make<BulletMedic>(worldPosition, owner); }
    void init(Vec2 worldPosition, Tookan* medic);

    void update(float dt) override;
    void BeginContact(GameObject* other, b2Contact* contact) override;

    /// Scatters the flies, which then heal nobody.
    void disperse();
    void deleteBody() { body.reset(); }

    bool isFull = false;
    bool isPulsing = false;
    /// It goes at its next update.
    bool isFinished = false;
    WeakRef<Tookan> owner;
    float charge = 0;
    Ref<ParticleSystem> flies;
    Ref<ParticleSystem> smoke;
    PhysicsBody body;

private:
    void createParticle(Vec2 worldPosition);
    void createBody();
    void movement();
    void stepHome(float eagerness, float dt);

    Node* stuffParticleLayer = nullptr;
};

} // namespace torvane
