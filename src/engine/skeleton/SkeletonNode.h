#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Bone.h"

#include <memory>
#include <string_view>
#include <vector>

namespace torvane {

struct SkeletonData;
struct SpriteFrame;

/// A figure of pictures on bones, which animates while it is on stage. Its origin is the skeleton's root.
///
///     auto* bird = SkeletonNode::create("soldier_level0", 0.5f);
///     bird->play(0, "idle", PlayMode::loop);
///     bird->setEventListener([this](const std::string&) { shoot(); });
class SkeletonNode : public Node, public Animator {
public:
    /// Loads `name`.json with `name`.atlas; the scale applies to the data, not to the node.
    static SkeletonNode* create(std::string_view name, float scale = 1);
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data);

    SkeletonNode();
    ~SkeletonNode() override;
    void init(std::string_view name, float scale = 1);
    void init(std::shared_ptr<const SkeletonData> data);

    /// Null when there is no such bone.
    Bone* findBone(std::string_view name) const;
    /// Throws an AssetError when there is no such bone.
    Bone& getBone(std::string_view name) const;
    /// Where a bone is on the screen.
    Vec2 boneToWorld(std::string_view name) const;

    /// Throws an AssetError when there is no such skin.
    void setSkin(std::string_view name);

    /// The speed of all tracks.
    void setTimeScale(float scale) { timeScale = scale; }
    float getTimeScale() const { return timeScale; }
    /// Keeps the animations at their speed while the game is slowed.
    void setRealTime(bool on) { realTime = on; }

    void onEnter() override;
    void update(float dt) override;
    void draw(const Canvas& canvas) const override;

private:
    Skeleton& getSkeleton() const override { return *skeleton; }

    std::unique_ptr<Skeleton> skeleton;
    std::vector<const SpriteFrame*> pages;
    float timeScale = 1;
    bool realTime = false;
};

} // namespace torvane
