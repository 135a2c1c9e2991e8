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
constexpr int endlessSkeletonRepeats = 10;

IntervalPtr callIfSet(std::function<void()> callback) {
    return call(callback ? std::move(callback) : [] {});
}

} // namespace

AnimationComponent* AnimationComponent::createSprite(GameObject* owner, Name name) {
    auto* component = make<AnimationComponent>(owner, name);
    component->display(Sprite::create(owner->entry(name)["image"].asString()), component->usualParent());
    return component;
}

AnimationComponent* AnimationComponent::createMainAnimation(GameObject* owner, Name name, bool crack) {
    auto* component = make<AnimationComponent>(owner, name);
    std::string pattern = owner->entry(name)["frames"].asString();
    if (crack) {
        pattern = formatName(pattern, 0);
        component->crackNumber = owner->entry(name)["crackNumber"].asInt();
    }
    const IntervalPtr frames = component->showFrames(pattern, component->usualParent());
    component->displayNode->runAction(forever(frames));
    return component;
}

AnimationComponent* AnimationComponent::createMainAnimation(GameObject* owner, Name name, CycleCallbacks callbacks) {
    auto* component = make<AnimationComponent>(owner, name);
    const IntervalPtr frames = component->showFrames(owner->entry(name)["frames"].asString(), component->usualParent());
    component->runCycles(frames, std::move(callbacks));
    return component;
}

AnimationComponent* AnimationComponent::createExplosionAnimation(GameObject* owner, Name name,
                                                                 std::function<void()> onDone) {
    auto* component = make<AnimationComponent>(owner, name);
    const IntervalPtr frames =
        component->showFrames(owner->entry(name)["frames"].asString(), stage::layer(stage::Layer::explosion));
    component->displayNode->setPosition(owner->getPosition());
    component->displayNode->runAction(sequence(frames, callIfSet(std::move(onDone))));
    return component;
}

AnimationComponent* AnimationComponent::createPartAnimation(GameObject* owner, Name name, Mount mount) {
    auto* component = make<AnimationComponent>(owner, name);
    if (const IntervalPtr frames = component->showPart(mount))
        component->displayNode->runAction(forever(frames));
    return component;
}

AnimationComponent* AnimationComponent::createPartAnimation(GameObject* owner, Name name, Mount mount,
                                                            CycleCallbacks callbacks) {
    auto* component = make<AnimationComponent>(owner, name);
    const IntervalPtr frames = component->showPart(mount);
    if (!frames)
        owner->entry(name)["SPF"].fail("must be above 0 for a timed part");
    component->runCycles(frames, std::move(callbacks));
    return component;
}

AnimationComponent* AnimationComponent::createPartAnimationOnce(GameObject* owner, Name name, Mount mount,
                                                                std::function<void()> onDone) {
    auto* component = make<AnimationComponent>(owner, name);
    const IntervalPtr frames = component->showPart(mount);
    component->displayNode->runAction(sequence(frames ? frames : delay(0), callIfSet(std::move(onDone))));
    return component;
}

AnimationComponent* AnimationComponent::createSpineAnimation(GameObject* owner, Name name) {
    auto* component = make<AnimationComponent>(owner, name);
    const auto& data = game().getSkeletonData(owner->entry(name)["skeletonData"].asString());
    component->display(SkeletonNode::create(data), component->usualParent());
    if (const Value* skin = owner->entry(name).find("skin"))
        component->getSkeleton().setSkin(skin->asString());
    return component;
}

void AnimationComponent::init(GameObject* owner, Name name) {
    bind(owner, name);
    entry = &owner->entry(name);
}

void AnimationComponent::onRemove() {
    displayNode->removeFromParent();
    displayNode = nullptr;
}

void AnimationComponent::display(Node* node, Node* parent) {
    displayNode = node;
    node->setScale((*entry)["scale"].asFloat());
    if (parent)
        parent->addChild(node);
}

Node* AnimationComponent::usualParent() const {
    return object().addComponentsAsChildren ? getOwner() : nullptr;
}

IntervalPtr AnimationComponent::showFrames(std::string_view pattern, Node* parent) {
    mainAnimation = std::make_shared<FrameList::element_type>(collectFrames(pattern));
    display(Sprite::create(*mainAnimation->front()), parent);
    return animate(mainAnimation, (*entry)["SPF"].asFloat());
}

IntervalPtr AnimationComponent::showPart(Mount mount) {
    const std::string& pattern = (*entry)["frames"].asString();
    IntervalPtr frames;
    if ((*entry)["SPF"].asFloat() > 0)
        frames = showFrames(pattern, usualParent());
    else
        display(Sprite::create(pattern), usualParent());

    const Value& physics = object().entry("physics");
    const Value& shapes = game().getShapeFile(physics["plist"].asString());
    displayNode->setAnchorPoint(getAnchorPointForBodyFromPhysicsEditor(shapes, physics[mount.part].asString()));
    displayNode->setPosition(getSomePointForBodyFromPhysicsEditor(
        shapes, physics[mount.carrier].asString(), mount.marker, object().entry("properties")["scale"].asFloat()));
    return frames;
}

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

int AnimationComponent::countRepeats(int whenEndless) const {
    const int count = (*entry)["repeat"].asInt();
    return count < 0 ? whenEndless : count;
}

void AnimationComponent::setFrames(int crackStage) {
    auto frames = collectFrames(formatName((*entry)["frames"].asString(), crackStage));
    if (frames.size() != mainAnimation->size())
        (*entry)["frames"].fail("needs the same number of frames in every crack stage");
    *mainAnimation = std::move(frames);
}

void AnimationComponent::damageColor() {
    displayNode->runAction(hitFlash());
}

SkeletonNode& AnimationComponent::getSkeleton() const {
    return dynamic_cast<SkeletonNode&>(*displayNode);
}

Playback& AnimationComponent::setSpineAnimation(int track, Name animation, bool loop) {
    return getSkeleton().play(track, animation, loop ? PlayMode::loop : PlayMode::once);
}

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

Vec2 AnimationComponent::bonePositionNode(Name bone, const Node* node) const {
    return node->convertToNodeSpace(bonePositionWorld(bone));
}

IntervalPtr hitFlash() {
    return sequence(tintTo(0.05f, colors::red), easeOut(tintTo(0.33f, colors::white), 4));
}

int damageStage(float hp, float maxHp, int stageCount) {
    return stageCount - static_cast<int>(std::ceil(hp / maxHp * static_cast<float>(stageCount)));
}

} // namespace torvane
