/*
 * Lets lightning reach for the flock while a bird touches the jellyfish. A contact starts the
 * bolt, and act turns and stretches it to the flock's present position. The end of a contact only
 * raises a flag, which the crackle step reads at the start of its next round, so the bolt finishes
 * its loop first.
 */
#include "enemies/Jellyfish.h"

#include "core/Game.h"
#include "objects/B2Component.h"
#include "objects/Frames.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

constexpr Breed jellyfish{"jellyfish",
                          e_continuousDamage,
                          {Debris::feathers, "jellyfish_particle.png", 8, 15, 50},
                          "hiveWild_splat",
                          Remains::travelOn};

constexpr const char* look = "bodyAnimation";
constexpr const char* reachName = "bodyDamage";
constexpr const char* lightningName = "lightning";
constexpr float lightningLength = 450;
constexpr float lightningFrameDelay = 0.05f;

} // namespace

void Jellyfish::init(VariationEnum, std::string_view movementName) {
    define(jellyfish, movementName);
    looks = {look};
    addLoop(look);
}

void Jellyfish::addBody() {
    Enemy::addBody();
    // The collision role comes from the entry's settings, so what this body meets is set apart
    // from the main body.
    addComponent(B2Component::createBody(this, reachName))
        ->body.setFilter(collision::roleNamed(entry("physics")["bodyDamageCollisionType"]));
}

void Jellyfish::BeginContact(GameObject* other, b2Contact* contact) {
    Enemy::BeginContact(other, contact);
    // Both bodies report here and several birds may touch at once; the name check keeps it to one
    // bolt.
    if (other->objectType == e_player && !getChildByName(lightningName))
        addLightning();
}

void Jellyfish::EndContact(GameObject* other, b2Contact*) {
    if (other->objectType == e_player)
        stopLightning = true;
}

void Jellyfish::addLightning() {
    stopLightning = false;
    const auto frames = collectFrames("lightning_%d.png");
    Node* lightning = addChild(Node::create(), lightningName);
    Sprite* bolt = lightning->addChild(Sprite::create(*frames.front()));
    bolt->setPosition(0, 100);
    // Held by the middle of its lower edge, so the bolt lengthens away from the jellyfish when its
    // parent is stretched.
    bolt->setAnchorPoint(0.5f, 0);
    bolt->runAction(forever(animate(frames, lightningFrameDelay)));

    const auto crackle = [this] {
        if (stopLightning)
            removeChildByName(lightningName);
        else
            playSound("spark");
    };
    // One round lasts as long as the frames do: 8 frames would give 0.4 seconds between sparks.
    lightning->runAction(
        forever(sequence(call(crackle), delay(static_cast<float>(frames.size()) * lightningFrameDelay))));
}

void Jellyfish::act() {
    if (Node* lightning = getChildByName(lightningName)) {
        // The bolt is drawn upright, and the jellyfish itself swims turned by a right angle.
        updateAngleAndDistance();
        lightning->setRotation(lightningAngle);
        // A flock 225 away gives a scale of 0.5.
        lightning->setScaleY(lightningDistance / lightningLength);
    }
}

void Jellyfish::updateAngleAndDistance() {
    const Vec2 toFlock = stage::flockPosition() - pictureOf(look)->getWorldPosition();
    // Turns counter-clockwise radians into clockwise degrees: a flock straight above, at pi / 2,
    // gives -90.
    lightningAngle = -toDegrees(toFlock.angle());
    lightningDistance = toFlock.length();
}

void Jellyfish::idle() {
    // Only a shooting animation that was there to remove brings the idle one back, so a repeated
    // call adds no second loop.
    if (removeComponent("bodyAnimationShoot"))
        addLoop("bodyAnimationIdle");
}

void Jellyfish::Explosion() {
    // The wider body goes first, so that no later contact through it can start new lightning.
    removeComponent(reachName);
    removeChildByName(lightningName);
    Enemy::Explosion();
}

} // namespace torvane
