/*
 * Plays a boss fight between two scripted scenes. `init` chains the arrival up to `turnEvil`,
 * whose sequence crushes the heart and then starts the fight. From there `update` moves from phase
 * to phase until the health is gone, and calls `Explosion` once. The hat's tumbling leads into
 * `startFinalAnimation`, in which the flock fetches the chick and the level ends. `invulnerable`
 * is set in both scenes, and `hat` doesn't exist before `turnEvil`, so effects on it have to wait
 * for the fight.
 */
#include "bosses/FinalBoss.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "objects/ShakeAction.h"
#include "objects/Stage.h"
#include "player/Player.h"
#include "player/Tookan.h"

namespace torvane {
namespace {

/// The beat of every scripted move, in seconds.
constexpr float animationTime = 1;
/// The longest pause between two blinks.
constexpr float blinkInterval = 5;
constexpr float narrowedEyePercent = 65;
constexpr Vec2 hatLift{25, 175};
constexpr const char* heartName = "bossHeart";

Node* stuffOver() {
    return stage::layer(stage::Layer::stuffOver);
}

/// Where the flock watches from.
Vec2 flockStation() {
    return {512, visibleSize().height / 2};
}

} // namespace

void FinalBoss::init(VariationEnum, std::string_view movementName) {
    define({"finalBoss", e_instantDamage, plumage, "hiveWild_splat"}, movementName);
    invulnerable = true;
    addSpritesAndAnimations();

    const Size view = visibleSize();
    // Each delay counts from the end of the step before: he arrives after 2 seconds, stands up at
    // 3.5, shows the heart at 5.5 and turns at 7.5.
    runAction(sequence(easeSineOut(moveTo(2 * animationTime, {0.85f * view.width, view.height / 2 - 200})),
                       after(1.5f * animationTime, [this] { standUp(); }), after(2 * animationTime, showHeart),
                       after(2 * animationTime, [this] { turnEvil(); })));
}

void FinalBoss::addSpritesAndAnimations() {
    bodyNode = addChild(Node::create());
    bodyNode->setPosition(0, -70);
    // He arrives crouched at half height; `standUp` stretches him to full size. The layers are
    // anchored at their bottom edge, so they grow upwards.
    bodyNode->setScaleY(0.5f);
    for (const char* layer : {"boss_chick_body_rest.png", "boss_chick_body_gold.png"})
        bodyNode->addChild(Sprite::create(layer))->setAnchorPoint(0.5f, 0);

    // A bar serves as the eye: lowering its percentage narrows it, and 100 shows it whole.
    eye = bodyNode->addChild(LoadingBar::create("boss_chick_eye.png", 100), "eye");
    eye->setRotation(-120);
    eye->setPosition(-10, 142.5f);
    addChild(Sprite::create("platform_lava.png"));
}

// --- The reunion goes wrong

void FinalBoss::standUp() {
    playSound("boing");
    bodyNode->runAction(parallel(easeElasticOut(moveBy(animationTime, {0, 100})), scaleTo(0.05f * animationTime, 1)));
}

void FinalBoss::showHeart() {
    playSound("pop");
    // Sits in the layer above and not on him, so `crushHeart` finds it again by its name.
    Sprite* heart =
        stuffOver()->addChild(Sprite::create("heart5.png", stage::flockPosition() + Vec2{0, 120}), heartName);
    heart->setScale(0);
    heart->runAction(easeElasticOut(scaleTo(animationTime, 1)));
}

void FinalBoss::turnEvil() {
    playSound("evil_laugh");
    eye->runAction(progressTo(animationTime, narrowedEyePercent));

    // Starts behind the body at -1 and is brought to the front at 1 once it has been lifted clear.
    // The hand is its child, and so rises with it before dropping away.
    hat = bodyNode->addChild(Sprite::create("crazy_hat.png"), -1, "hat");
    Sprite* hand = hat->addChild(Sprite::create("boss_chick_hand.png"));
    // Shots are to start from where the hat ends up, not from where it is added.
    muzzleOffset = hatLift;
    hat->runAction(
        sequence(parallel(easeBackOut(moveBy(animationTime, hatLift)), easeSineOut(rotateBy(animationTime, 30))),
                 call([this] { hat->setLocalZOrder(1); }),
                 targeted(hand, sequence(easeSineIn(moveBy(animationTime, {70, -150})), removeSelf())),
                 call([this] { crushHeart(); }), after(1, [this] { startFight(); })));
}

void FinalBoss::crushHeart() {
    playSound("crash");
    Node* heart = stuffOver()->getChildByName(heartName);
    // Needs the heart's position, so the heart is removed afterwards. The blast is silent because
    // the crash has already been played.
    addExplosion(heart->getPosition(), true);
    heart->removeFromParent();

    stopMusic();
    playMusic("boss_music");
    dispatch(events::fadeHpBarIn);
    addBossHpBarListener();
    blink();
}

void FinalBoss::blink() {
    // Gives 2.5 to 5 seconds, in steps of half a second.
    const float pause = blinkInterval * static_cast<float>(randomInt(5, 10)) / 10;
    // Calls itself at the end, so the blinking goes on until `startFinalAnimation` stops the eye's
    // actions.
    eye->runAction(
        sequence(delay(pause), scaleTo(0.02f, 0, 1), easeSineOut(scaleTo(0.1f, 1, 1)), call([this] { blink(); })));
}

// --- The fight

void FinalBoss::startFight() {
    dispatch(events::enableMove, flockStation());
    dispatch(events::enableShoot);
    invulnerable = false;
    startShootingPattern(0);
}

void FinalBoss::update(float dt) {
    GameObject::update(dt);
    // A finished phase takes precedence, so in that frame the health isn't looked at.
    if (isPhaseOver()) {
        startNextPhase();
    } else if (hp <= 0) {
        invulnerable = true;
        stopShooting();
        // The flock can't be hurt while the rescue plays out.
        for (const auto& bird : static_cast<Player*>(stage::flock())->tookans) {
            bird->setInvulnerable(true);
            bird->idle();
        }
        Explosion();
        // The health stays at or below 0, so further updates would start the explosion again in
        // each frame.
        unscheduleUpdate();
    }
}

void FinalBoss::setObjectHp(float value) {
    // Drops any change while he is invulnerable, in the scripted scenes as well as after his
    // defeat.
    if (!invulnerable)
        Boss::setObjectHp(value);
}

void FinalBoss::damageEffect() {
    // Besides hiding the flash, the test keeps this from touching the hat before it has been made.
    if (!invulnerable)
        hat->runAction(hitFlash());
}

// --- The rescue

void FinalBoss::Explosion() {
    // These build a new action at each call, as the sequence below needs several of each.
    const auto shake = [] { return ShakeAction::create(2, 50, 10); };
    const auto tumble = [](IntervalPtr jump, float degrees) { return parallel(std::move(jump), rotateBy(1, degrees)); };
    const auto blast = [this] {
        // The hat's place is looked up when the blast goes off, since it has tumbled on by then.
        return call([this] { addExplosion(stage::fromWorld(hat->getWorldPosition()), false); });
    };
    // The hat is a child of `bodyNode`, so the jump to the middle of the screen needs its target
    // in that space.
    const Vec2 middle = bodyNode->convertToNodeSpace(visibleSize().center());

    hat->stopAllActions();
    hat->setColor(colors::red);
    hat->runAction(sequence(shake(), blast(),                                    //
                            tumble(jumpBy(1, {-200, 0}, 75, 1), 30), blast(),    //
                            tumble(jumpBy(1, {-300, 150}, 75, 1), -45), blast(), //
                            tumble(jumpTo(1, middle, 150, 1), -45), blast(),     //
                            tumble(jumpBy(1, {0, 150}, 50, 1), -45), shake(), blast(),
                            call([this] { startFinalAnimation(); }), removeSelf()));
}

void FinalBoss::addExplosion(Vec2 where, bool silent) {
    if (!silent)
        playSound("explode_1");
    stuffOver()->addChild(createBlast(where, BlastLength::withoutLastFrame));
}

void FinalBoss::playDeathSound() const {
    playSound(breed.deathSound);
}

void FinalBoss::startFinalAnimation() {
    // Control is taken from the player first, or it would interfere with the scripted flight.
    dispatch(events::disableMove);
    dispatch(events::disableShoot);
    dispatch(events::fadeHpBarOut);
    Node* flock = stage::flock();
    flock->runAction(easeSineInOut(moveTo(1, flockStation())));

    // Ends the blinking. That may happen in mid-blink, with the eye at no width, so the scale is
    // restored before it opens.
    eye->stopAllActions();
    eye->setScale(1);
    eye->runAction(progressTo(animationTime, 100));

    const Size view = visibleSize();
    Sprite* curtain = stage::gameLayer()->addChild(Sprite::create("solid.png", view.center()));
    curtain->setContentSize(view);
    curtain->setColor(colors::black);
    curtain->setOpacity(0);
    curtain->setVisible(false);

    const auto endLevel = [curtain] { curtain->runAction(call([] { dispatch(events::levelComplete, 0); })); };
    // The wait of 1.5 seconds outlasts the one-second move above, so the two don't overlap. The
    // flock then flies to the chick, takes it along and leaves to the right; the level is reported
    // complete as that departure begins.
    flock->runAction(sequence(delay(1.5f), easeBackInOut(moveTo(3, {getPositionX(), view.height / 2 + 50})),
                              call([this] { handChickToFlock(); }), delay(0.5f),
                              parallel(easeBackIn(moveBy(2, {view.width, 0})), call(endLevel))));
}

void FinalBoss::handChickToFlock() {
    // Holds the chick while it has no parent; otherwise it could be destroyed between the two.
    const Ref<Node> chick = bodyNode.get();
    // Taken before it is detached and then converted to the flock's space, so the chick doesn't
    // jump on the screen.
    const Vec2 place = chick->getWorldPosition();
    chick->removeFromParent();
    stage::flock()->addChild(chick)->setPosition(stage::flock()->convertToNodeSpace(place));
}

} // namespace torvane
