/*
 * Hangs a hive on a rocking vine and turns lost hit points into wasps. setObjectHp adds the newly
 * earned wasps to the pending ones and tries to start a run, in which each shot lets one out and
 * finishShot counts down. The hive moves within this node, so the body's offset is refreshed
 * before each enemy update.
 */
#include "enemies/HiveWild.h"

#include "core/Game.h"
#include "enemies/Wasp.h"
#include "objects/B2Component.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr Breed hive{"hiveWild",
                     e_instantDamage,
                     {Debris::chunks, "hiveWild_particle.png", 5, 10, 80},
                     "hiveWild_splat",
                     Remains::travelOn};

constexpr int waspCount = 10;

void rock(Node& node, float fromDegrees) {
    // Ten degrees one way in two seconds, then back: a start at 5 rocks between 5 and -5, a start
    // at -10 between -10 and -20.
    const IntervalPtr swing = easeQuadraticInOut(rotateBy(2, -10));
    node.setRotation(fromDegrees);
    node.runAction(forever(sequence(swing, reversed(swing))));
}

} // namespace

void HiveWild::init(VariationEnum, std::string_view movementName) {
    define(hive, movementName);
    addComponentsAsChildren = false;
    muzzlePoint = readMark("body", "muzzle");
    // weaponChanged hangs the hive's picture in hiveHolder, so the holder has to exist before the
    // weapon is armed.
    addVine();
    arm({wholeBody.idle, wholeBody.shooting, true, Mount{"body", "pivot", "vine"}}, [this] { shootBullet(); });
    runSwingMovement();
}

void HiveWild::runSwingMovement() {
    rock(*swingNode, 5);
    rock(weaponPicture(), -10);
}

void HiveWild::addVine() {
    // The swing turns about the vine's top, so high above that the hive hangs at this node's own height.
    swingNode = addChild(Node::create());
    swingNode->setPositionY(-readMark("vine", "pivot").y);

    hiveHolder = swingNode->addChild(Node::create());
    Node* vine = swingNode->addChild(addStill("vineSprite"));
    vine->setAnchorPoint(readAnchor("vine"));
    vine->setVisible(!game().isMemoryGame);
}

void HiveWild::addBody() {
    addComponent(B2Component::createBody(this, bodyName, "hitBox", hivePosition()));
}

Vec2 HiveWild::hivePosition() const {
    return convertToNodeSpace(weaponPicture().getWorldPosition());
}

void HiveWild::update(float dt) {
    if (game().isMemoryGame)
        return;
    if (physics())
        physics()->offset = hivePosition();
    Enemy::update(dt);
}

void HiveWild::setObjectHp(float value) {
    hp = value;
    const int earned = damageStage(hp, maxHp, waspCount);
    if (earned == waspsUnlocked)
        return;
    // One blow that lifts the stage from 1 to 3 adds two wasps. If hit points rise, the difference
    // is negative and takes pending wasps back.
    waspsPending += earned - waspsUnlocked;
    waspsUnlocked = earned;
    if (waspsPending > 0)
        shootNow();
}

void HiveWild::shootNow() {
    // A refusal keeps the pending count. As openFire does nothing here, it is the next earned wasp
    // that tries again.
    if (isShooting && physics())
        startShooting();
}

void HiveWild::shootBullet() {
    const Vec2 from = muzzlePosition();
    if (!stage::isWithinWidth(from))
        return;
    Wasp::create(Wasp::e_wasp, "AI")->setLoose(from, pi);
    playSound("pop_buzz");
}

void HiveWild::Explosion() {
    burstAt(locate(readMark("body", "center"), weaponPicture()));
}

} // namespace torvane
