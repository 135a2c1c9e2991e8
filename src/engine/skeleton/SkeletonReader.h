#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace torvane {

/// Turns the JSON of one skeleton into its data, checking every name and number on the way.
class SkeletonReader {
public:
    SkeletonReader(const SkeletonAtlas& atlas, float scale) : atlas(atlas), scale(scale) {}

    SkeletonData read(const Value& json) &&;

private:
    using Indices = std::map<std::string, std::size_t>;

    /// `user` is the value to blame when there is no such name.
    static std::size_t indexOf(const Indices& indices, const std::string& name, const Value& user);

    void readBone(const Value& bone);
    void readSlot(const Value& slot);
    SkeletonData::Skin readSkin(const Value& slots) const;
    SkeletonData::Attachment readAttachment(const std::string& name, const Value& attachment) const;
    BonePose readPose(const Value& placed) const;
    SkeletonAnimation readAnimation(const std::string& name, const Value& json) const;
    Timeline readTimeline(Timeline::Property property, std::size_t target, const Value& keys) const;
    Timeline::Numbers readNumbers(const Timeline& timeline, const Value& key) const;

    const SkeletonAtlas& atlas;
    float scale;
    SkeletonData data;
    Indices boneIndices;
    Indices slotIndices;
};

} // namespace torvane
