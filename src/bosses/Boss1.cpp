/*
 * Runs the boss's fight as a walk through a table of phases, from his entry to his death. Hits
 * only lower the hit points, and never below the end of the present phase; the frame update then
 * notices that the end is reached and moves on, calling the old phase's exit and the new one's
 * enter. The entry and the last phase are timed by actions instead, with that check switched off.
 * The rig's bones place the hit box and the sweat in each update.
 */
#include "bosses/Boss1.h"

#include "bosses/Boss1Slave.h"
#include "core/Events.h"
#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/DropManager.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr float skeletonScale = 2;
constexpr float contactDamage = 2000;
constexpr float entryDuration = 2;
constexpr const char* sweatName = "sweatParticle";

constexpr std::array<Vec2, 5> blastPoints{{{0, 0}, {70, 70}, {-70, -70}, {-90, 50}, {50, -70}}};
constexpr float blastInterval = 0.7f;
constexpr int coinsPerBlast = 200;
/// From his collapse to the end of the fight.
constexpr float secondsToGatherCoins = 8;

} // namespace

// Played from top to bottom, one row at a time. The number is the share of hit points that the
// phase uses up, and the shares add up to his full 75000. Rows must keep this order, since
// progress is an index into the table.
const std::array<Boss1::state, 9> Boss1::stateList{{
    {e_start, 0},
    {e_idle, 0, &Boss1::idleState},
    {e_pattern0, 15000, &Boss1::pattern0State, &Boss1::pattern0StateEnd},
    {e_unstable1, 5000, &Boss1::unstable1State, &Boss1::unstable1StateEnd},
    {e_pattern1, 15000, &Boss1::pattern1State, &Boss1::pattern1StateEnd},
    {e_unstable2, 5000, &Boss1::unstable2State, &Boss1::unstable2StateEnd},
    {e_pattern2, 15000, &Boss1::pattern2State, &Boss1::pattern2StateEnd},
    {e_pattern3, 20000, &Boss1::pattern3State, &Boss1::pattern3StateEnd},
    {e_destruction, 0, &Boss1::destructionState},
}};

void Boss1::init(Node* minionParent) {
    setName("boss1");
    // State 0 has no share of its own, so the sum over the later ones is his full strength.
    hp = maxHp = hpAfterState(0);
    objectType = e_enemy;
    damageType = e_instantDamage;
    damage = contactDamage;

    skeleton = addChild(SkeletonNode::create("boss_level1", skeletonScale));
    skeleton->setEventListener([this](const std::string& event) { onRigEvent(event); });
    // The minions become children of the outer node, not of the boss, so they are held here by
    // weak references only.
    slave = minionParent->addChild(Boss1Slave::create(&skeleton->getBone("slave"), this));
    rightSlave = minionParent->addChild(Boss1Slave::create(&skeleton->getBone("slaveStationary"), this), "rightSlave");

    // Enters the idle phase, in which he cannot be hurt. The action below starts the first
    // fighting phase after 2 seconds of flight and 1 of waiting.
    goToNextState();
    runAction(sequence(easeSineOut(moveTo(entryDuration, home())), after(1, [this] { goToNextState(); })));
    addBossHpBarListener();
    scheduleUpdate();
}

void Boss1::createBody() {
    setOff(pi);
    body = PhysicsBody(this, getWorldPosition());
    body.addShape(game().getShapeFile("boss_level1_physicseditor.plist"), "boss_level1", "hitBox", skeletonScale,
                  collision::enemyBodyCollidePlayerBodyAndBullet);
    // Any earlier, and their bodies would spend a step in the corner of the screen, where a bird may be.
    for (Boss1Slave* minion : {slave.get(), rightSlave.get()}) {
        minion->setPosition(getPosition());
        minion->createBody();
    }
}

Vec2 Boss1::home() {
    return {visibleSize().width - 200, visibleSize().height / 2};
}

void Boss1::update(float) {
    updateOldPosition();
    // There is no body until createBody has run, nor after he has left. It follows a bone, so the
    // hit box moves with the animation and not just with the node.
    if (body)
        body.place(skeleton->boneToWorld("anchor"));
    updateSweatParticlePosition();
    placeLaserBody();
    hpManager();
}

// --- Damage and phases

void Boss1::BeginContact(GameObject* other, b2Contact*) {
    // Only objects that deal instant damage count as hits.
    if (other->damageType != e_instantDamage || invulnerable)
        return;
    setObjectHp(hp - other->damage);
    damageEffect();
}

void Boss1::setObjectHp(float value) {
    // Damage beyond the end of a phase is lost: in the first pattern, which ends at 60000, a hit
    // of 2000 at 60500 leaves 60000.
    Boss::setObjectHp(std::max(value, nextStateHp));
}

void Boss1::damageEffect() {
    // Before his first throw, the next free track would be one that he is going to need.
    skeleton->play(std::max(skeleton->getTrackCount(), throwTrack + 1), "damageEffect");
}

// Called from the update and not from the hit, because Box2D allows no bodies to be made or
// destroyed inside a contact callback. The flag also holds back the idle phase, whose limit equals
// his full hit points and would be met at once.
void Boss1::hpManager() {
    if (hpManagerEnabled && hp <= nextStateHp)
        goToNextState();
}

// The exit runs while the index still names the old phase, and the enter once it names the new
// one. The limit is set last, so during both calls it is still that of the old phase.
void Boss1::goToNextState() {
    if (const auto exit = currentState().exit)
        (this->*exit)();
    ++currentStateIndex;
    (this->*currentState().enter)();
    nextStateHp = hpAfterState(currentStateIndex);
}

// Adds the shares of all phases after this one. For index 2, the first pattern, that is 5000 +
// 15000 + 5000 + 15000 + 20000 = 60000.
float Boss1::hpAfterState(std::size_t index) {
    float sum = 0;
    for (std::size_t later = index + 1; later < stateList.size(); ++later)
        sum += stateList[later].hpShare;
    return sum;
}

void Boss1::idleState() {
    invulnerable = true;
    hpManagerEnabled = false;
    stopShooting();
    skeleton->play(bodyTrack, "idle", PlayMode::loop);
}

// --- Death

void Boss1::destructionState() {
    // Has to come before the death sequence is started below, which it would otherwise stop too.
    stopAllActions();
    invulnerable = true;
    // The last phase has a limit of 0, which his hit points have reached, so the check would step
    // past the end of the table.
    hpManagerEnabled = false;
    // Touching him costs nothing while he dies.
    damage = 0;
    skeleton->play(bodyTrack, "predeath", PlayMode::loop);
    addSweatParticle();

    std::vector<IntervalPtr> steps;
    for (const Vec2 point : blastPoints) {
        // The first blast has no wait, so the five go off at 0, 0.7, 1.4, 2.1 and 2.8 seconds. He
        // collapses right after the last and leaves 8 seconds later.
        steps.push_back(after(steps.empty() ? 0 : blastInterval, [this, point] {
            addExplosionAnimation(point);
            generateCoins(point, coinsPerBlast);
            playSound("explode_2");
        }));
    }
    runAction(
        sequence(sequence(steps), call([this] { collapse(); }), after(secondsToGatherCoins, [this] { leave(); })));
}

void Boss1::collapse() {
    skeleton->play(bodyTrack, "death");
    removeSweatParticle();
    rightSlave->goDie();
    hpBar.retreat();
    slave->goDie();
}

// In the boss rush the next boss is called; otherwise the level is reported as won.
void Boss1::leave() {
    if (isBossRush)
        handOver(events::sendBoss3);
    else
        dispatch(events::levelComplete, 0);
    body.reset();
    // Last, because the removal may end his life, and no member may be used after that.
    removeFromParent();
}

void Boss1::addExplosionAnimation(Vec2 where) {
    addChild(createBlast(where), "sprite");
}

// The point is relative to him, like that of the blast, and is converted to world space for the
// coins.
void Boss1::generateCoins(Vec2 where, int value) {
    // The drop manager is given the boss and not an amount, so the amount is stored on him first.
    coin = static_cast<float>(value);
    dynamic_cast<DropManager&>(*stage::layer(stage::Layer::collectableManager))
        .addCoin(this, convertToWorldSpace(where));
}

// --- Sweat

void Boss1::addSweatParticle() {
    addChild(ParticleSystem::create("sweat_circle.png", {.total = 5,
                                                         .duration = ParticleSettings::endless,
                                                         .rate = 5,
                                                         .life = 1,
                                                         .angle = {90, 30},
                                                         .speed = {250, 50},
                                                         .gravity = {0, -400},
                                                         .positionVariance = {20, 5},
                                                         .startSize = {20, 5},
                                                         .endSize = ParticleSettings::sameAsStart,
                                                         .startColor = opaqueWhite,
                                                         .endColor = opaqueWhite,
                                                         .space = ParticleSpace::grouped}),
             sweatName);
    // Placed at once, so that it does not wait at his origin for the next update.
    updateSweatParticlePosition();
}

void Boss1::updateSweatParticlePosition() {
    // Looked up by name each time, so the update does nothing before the sweat is added or after
    // it is removed.
    if (Node* sweat = getChildByName(sweatName))
        sweat->setPosition(skeleton->getBone("sweat").getWorldPosition());
}

void Boss1::removeSweatParticle() {
    removeChildByName(sweatName);
}

} // namespace torvane
