#pragma once

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace torvane {

/// One figure's own state on top of the shared data: how its bones stand, what its slots show, which skin it wears.
class Skeleton {
public:
    struct Slot {
        std::string_view attachment;
        ColorF color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data; }
    Bone* findBone(std::string_view name);
    const Bone& getBone(std::size_t index) const { return bones[index]; }
    const Slot& getSlot(std::size_t index) const { return slots[index]; }
    /// The picture that a slot shows, or null.
    const SkeletonData::Attachment* getAttachment(std::size_t slot) const;
    void setSkin(std::string_view name) { skin = &data->getSkin(name); }

    /// Puts all that the animation keys back to the rest pose.
    void rest(const SkeletonAnimation& animation);
    /// Blends a property towards its keyed value: not at all at weight 0, fully at 1.
    void apply(const Timeline& timeline, float time, float weight);

private:
    friend class Bone;

    /// Done only when a world value is read, so a figure that nobody draws or asks costs little.
    void refreshWorldTransforms();

    std::shared_ptr<const SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    const SkeletonData::Skin* defaultSkin;
    const SkeletonData::Skin* skin;
    bool worldIsStale = true;
};

} // namespace torvane
