/*
 * Builds one picture for an object from its definition entry and drives it with actions. Each
 * factory makes the component, bound to its owner and entry by init, then runs the init method of
 * its kind. That method puts a node in displayNode through display and, for frame animations,
 * starts an endless, single or timed run on it. The frame list in mainAnimation is shared with the
 * running animation, which is how setFrames changes a picture in mid-run. The skeleton methods at
 * the end reach the same displayNode through getSkeleton, so they need a component from
 * createSpineAnimation.
 */
#include "objects/AnimationComponent.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "objects/Frames.h"
#include "objects/ShapeFile.h"
#include "objects/Stage.h"

namespace torvane {
namespace {

// What a negative "repeat" stands for.
constexpr int endlessCycles = 1000;
// Kept apart from endlessCycles because each repeat here is a playback queued on its own, not one
// more pass of a single repeat action.
constexpr int endlessSkeletonRepeats = 10;

// Calling an empty std::function throws std::bad_function_call, so an unset callback becomes one
// that does nothing and the sequences need no special case.
IntervalPtr callIfSet(std::function<void()> callback) {
    return call(callback ? std::move(callback) : [] {});
}

} // namespace

AnimationComponent* AnimationComponent::createSprite(GameObject* owner, Name name) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initSprite();
    return component;
}

AnimationComponent* AnimationComponent::createSpriteFrame(GameObject* owner, Name name) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initSpriteFrameName();
    return component;
}

AnimationComponent* AnimationComponent::createMainAnimation(GameObject* owner, Name name, bool crack) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initMainAnimation(crack);
    return component;
}

AnimationComponent* AnimationComponent::createMainAnimation(GameObject* owner, Name name, CycleCallbacks callbacks) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initMainAnimation(std::move(callbacks));
    return component;
}

AnimationComponent* AnimationComponent::createExplosionAnimation(GameObject* owner, Name name,
                                                                 std::function<void()> onDone) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initExplosionAnimation(std::move(onDone));
    return component;
}

AnimationComponent* AnimationComponent::createPartAnimation(GameObject* owner, Name name, Mount mount) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initPartAnimation(mount);
    return component;
}

AnimationComponent* AnimationComponent::createPartAnimation(GameObject* owner, Name name, Mount mount,
                                                            CycleCallbacks callbacks) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initPartAnimation(mount, std::move(callbacks));
    return component;
}

AnimationComponent* AnimationComponent::createPartAnimationOnce(GameObject* owner, Name name, Mount mount,
                                                                std::function<void()> onDone) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initPartAnimationOnce(mount, std::move(onDone));
    return component;
}

AnimationComponent* AnimationComponent::createSpineAnimation(GameObject* owner, Name name) {
    auto* component = make<AnimationComponent>(owner, name);
    component->initSpineAnimation();
    return component;
}

// Keeps a pointer into the owner's definition, not a copy, so that entry must outlive the
// component. The other init methods read through it and have to come later.
void AnimationComponent::init(GameObject* owner, Name name) {
    bind(owner, name);
    entry = &owner->entry(name);
}

void AnimationComponent::initSprite() {
    display(Sprite::create((*entry)["image"].asString()), usualParent());
}

void AnimationComponent::initSpriteFrameName() {
    // Checked before the sprite is made, so that a wrong name is reported against the entry's own
    // "image" value.
    if (const Value& image = (*entry)["image"]; !pictures::findFrame(image.asString()))
        image.fail("is no frame of a loaded atlas");
    initSprite();
}

void AnimationComponent::initMainAnimation(bool crack) {
    const IntervalPtr frames = preInitMainAnimation(crack);
    displayNode->runAction(forever(frames));
}

void AnimationComponent::initMainAnimation(CycleCallbacks callbacks) {
    runCycles(preInitMainAnimation(false), std::move(callbacks));
}

void AnimationComponent::initExplosionAnimation(std::function<void()> onDone) {
    runOnce(preInitExplosionAnimation(), std::move(onDone));
}

void AnimationComponent::initPartAnimation(Mount mount) {
    if (const IntervalPtr frames = preInitPartAnimation(mount))
        displayNode->runAction(forever(frames));
}

// Cycles are built around a run of frames, so a still part, for which preInitPartAnimation gives
// null, is refused here before runCycles can use it.
void AnimationComponent::initPartAnimation(Mount mount, CycleCallbacks callbacks) {
    const IntervalPtr frames = preInitPartAnimation(mount);
    if (!frames)
        (*entry)["SPF"].fail("must be above 0 for a timed part");
    runCycles(frames, std::move(callbacks));
}

void AnimationComponent::initPartAnimationOnce(Mount mount, std::function<void()> onDone) {
    const IntervalPtr frames = preInitPartAnimation(mount);
    // A still part has no frames to wait for. The empty delay stands in for them, so onDone is
    // still called.
    runOnce(frames ? frames : delay(0), std::move(onDone));
}

// The skin comes after display, because getSkeleton finds the skeleton through displayNode.
void AnimationComponent::initSpineAnimation() {
    display(SkeletonNode::create(game().getSkeletonData((*entry)["skeletonData"].asString())), usualParent());
    if (const Value* skin = entry->find("skin"))
        getSkeleton().setSkin(skin->asString());
}

// The node may hang in a layer and not under the owner, as an explosion does, so it is taken out
// of its parent explicitly. Methods that use displayNode must not be called after this.
void AnimationComponent::onRemove() {
    displayNode->removeFromParent();
    displayNode = nullptr;
}

// With a null parent the node joins no scene here and is held by displayNode alone.
void AnimationComponent::display(Node* node, Node* parent) {
    displayNode = node;
    node->setScale((*entry)["scale"].asFloat());
    if (parent)
        parent->addChild(node);
}

Node* AnimationComponent::usualParent() const {
    return object().addComponentsAsChildren ? getOwner() : nullptr;
}

// The list goes both to animate and to mainAnimation, so that setFrames can later reach it. Its
// first frame dresses the sprite before any action has run, so the pattern must yield at least
// one.
IntervalPtr AnimationComponent::showFrames(std::string_view pattern, Node* parent) {
    mainAnimation = std::make_shared<FrameList::element_type>(collectFrames(pattern));
    display(Sprite::create(*mainAnimation->front()), parent);
    return animate(mainAnimation, (*entry)["SPF"].asFloat());
}

IntervalPtr AnimationComponent::preInitMainAnimation(bool crack) {
    const std::string& pattern = (*entry)["frames"].asString();
    if (crack)
        crackNumber = (*entry)["crackNumber"].asInt();
    return showFrames(crack ? formatName(pattern, 0) : pattern, usualParent());
}

// The sprite hangs in the explosion layer, not under the owner. The position is read once, so the
// explosion stays put if the owner moves on.
IntervalPtr AnimationComponent::preInitExplosionAnimation() {
    const IntervalPtr frames = showFrames((*entry)["frames"].asString(), stage::layer(stage::Layer::explosion));
    displayNode->setPosition(object().getPosition());
    return frames;
}

// With an "SPF" of 0 or less, "frames" is the name of a single picture instead of a pattern, and
// the null result tells the callers that there is nothing to run.
IntervalPtr AnimationComponent::preInitPartAnimation(Mount mount) {
    const std::string& pattern = (*entry)["frames"].asString();
    IntervalPtr frames;
    if ((*entry)["SPF"].asFloat() > 0)
        frames = showFrames(pattern, usualParent());
    else
        display(Sprite::create(pattern), usualParent());

    // The anchor comes from the part's own shape body and the position from a marker on the
    // carrier's. The marker is scaled by the object's "scale" under "properties", not by the scale
    // of this entry.
    const Value& physics = object().entry("physics");
    const Value& shapes = game().getShapeFile(physics["plist"].asString());
    displayNode->setAnchorPoint(getAnchorPointForBodyFromPhysicsEditor(shapes, physics[mount.part].asString()));
    displayNode->setPosition(getSomePointForBodyFromPhysicsEditor(
        shapes, physics[mount.carrier].asString(), mount.marker, object().entry("properties")["scale"].asFloat()));
    return frames;
}

void AnimationComponent::runOnce(const IntervalPtr& frames, std::function<void()> onDone) {
    displayNode->runAction(sequence(frames, callIfSet(std::move(onDone))));
}

// The frame callback runs on a timer beside the frames: an "SPF" of 0.1 and a "callbackFrame" of 3
// put it 0.3 into each cycle. The initial delay stands outside the repeat, so it is drawn once and
// not again for later cycles.
void AnimationComponent::runCycles(const IntervalPtr& frames, CycleCallbacks callbacks) {
    const float untilCallback = (*entry)["SPF"].asFloat() * static_cast<float>((*entry)["callbackFrame"].asInt());
    const IntervalPtr cycle = sequence(parallel(frames, sequence(delay(untilCallback), callIfSet(callbacks.onFrame))),
                                       delay((*entry)["interval"].asFloat()), callIfSet(callbacks.onCycle));
    displayNode->runAction(
        sequence(delay(drawInitialDelay()), repeat(cycle, countRepeats(endlessCycles)), callIfSet(callbacks.onDone)));
}

float AnimationComponent::drawInitialDelay() const {
    return (*entry)["initialDelay"].asFloat() * randomFloat();
}

// A "repeat" of 3 gives 3 and 0 gives 0, but -1 gives whenEndless. That is still a finite count,
// so in runCycles onDone follows after 1000 cycles.
int AnimationComponent::countRepeats(int whenEndless) const {
    const int count = (*entry)["repeat"].asInt();
    return count < 0 ? whenEndless : count;
}

// Needs a component made with crack, whose "frames" take a stage number. The new frames are
// written into the shared list; pointing mainAnimation at another list would leave the running
// animation with the old one. The size is compared first, since that animation was built on a list
// of the old length.
void AnimationComponent::setFrames(int crackStage) {
    auto frames = collectFrames(formatName((*entry)["frames"].asString(), crackStage));
    if (frames.size() != mainAnimation->size())
        (*entry)["frames"].fail("needs the same number of frames in every crack stage");
    *mainAnimation = std::move(frames);
}

void AnimationComponent::damageColor() {
    displayNode->runAction(hitFlash());
}

// Throws std::bad_cast if the picture is not a skeleton.
SkeletonNode& AnimationComponent::getSkeleton() const {
    return dynamic_cast<SkeletonNode&>(*displayNode);
}

Playback& AnimationComponent::setSpineAnimation(int track, Name animation, bool loop) {
    return getSkeleton().play(track, animation, loop ? PlayMode::loop : PlayMode::once);
}

// The first showing is played and the repeats are queued behind it, so a "repeat" of 3 gives four
// showings in all and a negative one eleven. The random delay applies to the first alone, and that
// is the playback returned.
Playback& AnimationComponent::setSpineAnimationWithDelay(int track, Name animation, bool queueRepeats) {
    const float interval = (*entry)["interval"].asFloat();
    const int repeats = countRepeats(endlessSkeletonRepeats);
    Playback& first = getSkeleton().play(track, animation).setDelay(drawInitialDelay());
    for (int i = 0; queueRepeats && i < repeats; ++i)
        getSkeleton().queue(track, animation, PlayMode::once, interval);
    return first;
}

float AnimationComponent::boneRotationLocal(Name bone) const {
    return getSkeleton().getBone(bone).getRotation();
}

float AnimationComponent::boneRotationWorld(Name bone) const {
    return getSkeleton().getBone(bone).getWorldRotation();
}

Vec2 AnimationComponent::bonePositionLocal(Name bone) const {
    return getSkeleton().getBone(bone).getWorldPosition() * displayNode->getScale();
}

Vec2 AnimationComponent::bonePositionWorld(Name bone) const {
    return object().convertToWorldSpace(bonePositionLocal(bone));
}

// Goes by way of world space, so the node need not be related to the owner.
Vec2 AnimationComponent::bonePositionNode(Name bone, const Node* node) const {
    return node->convertToNodeSpace(bonePositionWorld(bone));
}

// Ends on white, the tint that leaves a picture's own colours unchanged, whatever tint it had
// before.
IntervalPtr hitFlash() {
    return sequence(tintTo(0.05f, colors::red), easeOut(tintTo(0.33f, colors::white), 4));
}

// Rounding up keeps a share until it is used up. With 100 hit points and 4 stages, 76 gives 4 - 4
// = 0, 75 gives 4 - 3 = 1 and 0 gives 4. At -30 the ceiling is -1 and the result 5, so clamp it
// before using it as a stage. maxHp must not be 0.
int damageStage(float hp, float maxHp, int stageCount) {
    return stageCount - static_cast<int>(std::ceil(hp / maxHp * static_cast<float>(stageCount)));
}

} // namespace torvane
