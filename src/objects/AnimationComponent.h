#pragma once

#include "engine/actions/Actions.h"
#include "objects/ObjectComponent.h"

#include <functional>

namespace torvane {

class Playback;
class SkeletonNode;

/// Where a part sits on an object. The part is anchored like one shape body and placed on a mark of another; `part`
/// and `carrier` are the keys that name the two in the definition's "physics" entry.
struct Mount {
    const char* part;
    const char* marker;
    const char* carrier = "body";
};

/// What a timed animation calls. Any may be left empty.
struct CycleCallbacks {
    /// In each cycle, when the entry's "callbackFrame" shows.
    std::function<void()> onFrame{};
    /// After each cycle and its "interval".
    std::function<void()> onCycle{};
    /// After "repeat" cycles.
    std::function<void()> onDone{};
};

/// One picture of an object, built from the definition entry whose name it bears: a still, a frame animation or a
/// skeleton. The picture goes when the component does.
class AnimationComponent : public ObjectComponent {
public:
    using Name = std::string_view;

    /// The entry's "image".
    static AnimationComponent* createSprite(GameObject* owner, Name name);
    /// The same for an "image" that must be an atlas frame.
    static AnimationComponent* createSpriteFrame(GameObject* owner, Name name);
    /// The entry's "frames", for ever. With `crack` they come in "crackNumber" stages; see `setFrames`.
    static AnimationComponent* createMainAnimation(GameObject* owner, Name name, bool crack = false);
    /// The frames in timed cycles, after a random share of the entry's "initialDelay".
    static AnimationComponent* createMainAnimation(GameObject* owner, Name name, CycleCallbacks callbacks);
    /// The frames once, in the level's explosion layer, where the owner is now.
    static AnimationComponent* createExplosionAnimation(GameObject* owner, Name name, std::function<void()> onDone);
    /// A part that plays for ever, or a still one when its "SPF" is 0.
    static AnimationComponent* createPartAnimation(GameObject* owner, Name name, Mount mount);
    static AnimationComponent* createPartAnimation(GameObject* owner, Name name, Mount mount, CycleCallbacks callbacks);
    static AnimationComponent* createPartAnimationOnce(GameObject* owner, Name name, Mount mount,
                                                       std::function<void()> onDone);
    static AnimationComponent* createPartSprite(GameObject* owner, Name name, Mount mount) {
        return createPartAnimation(owner, name, mount);
    }
    /// The shared skeleton that the entry's "skeletonData" names, in its "skin" if it gives one.
    static AnimationComponent* createSpineAnimation(GameObject* owner, Name name);
    void init(GameObject* owner, Name name);

    void onRemove() override;

    /// Goes on in the frames of another crack stage; 0 is undamaged.
    void setFrames(int crackStage);
    /// The hit flash.
    void damageColor();

    // For a skeleton only.
    SkeletonNode& getSkeleton() const;
    Playback& setSpineAnimation(int track, Name animation, bool loop);
    /// Plays once after a random share of the entry's "initialDelay", then perhaps "repeat" times more, every
    /// "interval".
    Playback& setSpineAnimationWithDelay(int track, Name animation, bool queueRepeats);
    float boneRotationLocal(Name bone) const;
    float boneRotationWorld(Name bone) const;
    /// In the owner's own space.
    Vec2 bonePositionLocal(Name bone) const;
    Vec2 bonePositionWorld(Name bone) const;
    Vec2 bonePositionNode(Name bone, const Node* node) const;

    int crackNumber = 0;
    Ref<Node> displayNode;

private:
    void initSprite();
    void initSpriteFrameName();
    void initMainAnimation(bool crack);
    void initMainAnimation(CycleCallbacks callbacks);
    void initExplosionAnimation(std::function<void()> onDone);
    void initPartAnimation(Mount mount);
    void initPartAnimation(Mount mount, CycleCallbacks callbacks);
    void initPartAnimationOnce(Mount mount, std::function<void()> onDone);
    void initSpineAnimation();

    // These show the first frame and give one run through the frames; a still part gives null.
    IntervalPtr preInitMainAnimation(bool crack);
    IntervalPtr preInitExplosionAnimation();
    IntervalPtr preInitPartAnimation(Mount mount);
    IntervalPtr showFrames(std::string_view pattern, Node* parent);

    void display(Node* node, Node* parent);
    Node* usualParent() const;
    void runOnce(const IntervalPtr& frames, std::function<void()> onDone);
    void runCycles(const IntervalPtr& frames, CycleCallbacks callbacks);
    float drawInitialDelay() const;
    int countRepeats(int whenEndless) const;

    const Value* entry = nullptr;
    FrameList mainAnimation;
};

/// Turns a picture red for a moment.
IntervalPtr hitFlash();

/// How many of `stageCount` equal shares of the hit points are gone: 0 when unhurt, `stageCount` or more when dead.
int damageStage(float hp, float maxHp, int stageCount);

} // namespace torvane
