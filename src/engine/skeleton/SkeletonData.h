#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAtlas.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Value;

/// What the files of a skeleton say: its rest pose, pictures and animations. Any number of nodes share one, unchanged.
struct SkeletonData {
    /// Parents come before their children.
    struct BoneSetup {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose pose;
    };

    /// A place on a bone that shows one attachment at a time. Slots are drawn in order.
    struct SlotSetup {
        std::string name;
        std::size_t bone = 0;
        /// The attachment shown at rest.
        std::string attachment;
        ColorF color = opaqueWhite;
        bool additive = false;
    };

    /// A picture in its bone's space; corners go bottom left, bottom right, top right, top left.
    struct Attachment {
        std::size_t page = 0;
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> textureCoordinates;
    };

    /// Attachments by the index of their slot, then by name.
    using Skin = std::map<std::size_t, std::map<std::string, Attachment, std::less<>>>;

    /// The skin that supplies whatever the chosen one lacks.
    static constexpr const char* defaultSkin = "default";

    /// Reads the files once for each scale, which applies to bone offsets and attachments.
    /// A file that is missing or malformed throws an AssetError.
    static std::shared_ptr<const SkeletonData> load(std::string_view jsonFile, std::string_view atlasFile, float scale);
    /// Loads `name`.json with `name`.atlas.
    static std::shared_ptr<const SkeletonData> load(std::string_view name, float scale = 1);
    /// The same for files that are in memory already.
    static SkeletonData parse(const Value& json, const SkeletonAtlas& atlas, float scale = 1);

    /// These throw an AssetError when there is none of that name.
    const SkeletonAnimation& getAnimation(std::string_view name) const;
    const Skin& getSkin(std::string_view name) const;

    std::string file;
    std::vector<std::string> pageFiles;
    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, SkeletonAnimation, std::less<>> animations;
};

} // namespace torvane
