/*
 * Turns keyed values into the state of one figure's bones and slots. rest writes the setup values
 * and apply blends keys over whatever is there, so callers rest first and then apply from the
 * lowest layer up. Both change bones through their setters, which mark the world transforms stale;
 * the next read of one recomputes them in a single pass.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace torvane {

namespace {

using Property = Timeline::Property;

/// Two animations may say the same angle whole turns apart, and a mix between them must not spin the bone.
float blendAngle(float from, float to, float weight) {
    // From 350 to 10 degrees the remainder is 20, not -340, so half way is 360. Full weight
    // returns the keyed angle itself, with its whole turns intact.
    return weight >= 1 ? to : from + std::remainder(to - from, 360.0f) * weight;
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> sharedData)
    : data(std::move(sharedData)), bones(data->bones.size()), defaultSkin(&data->getSkin(SkeletonData::defaultSkin)),
      skin(defaultSkin) {
    // Bones point to each other and to names in the shared data, so the vector must not be resized
    // after this, and the data has to last as long as they do.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::BoneSetup& setup = data->bones[i];
        bones[i].skeleton = this;
        bones[i].name = &setup.name;
        bones[i].parent = setup.parent ? &bones[*setup.parent] : nullptr;
        bones[i].pose = setup.pose;
    }
    for (const SkeletonData::SlotSetup& setup : data->slots)
        slots.push_back({setup.attachment, setup.color});
}

Bone* Skeleton::findBone(std::string_view name) {
    const auto bone = std::ranges::find(bones, name, &Bone::getName);
    return bone == bones.end() ? nullptr : &*bone;
}

const SkeletonData::Attachment* Skeleton::getAttachment(std::size_t slot) const {
    // The worn skin goes first, and the default one fills in for what it lacks.
    for (const SkeletonData::Skin* source : {skin, defaultSkin}) {
        const auto choices = source->find(slot);
        if (choices == source->end())
            continue;
        if (const auto found = choices->second.find(slots[slot].attachment); found != choices->second.end())
            return &found->second;
    }
    return nullptr;
}

void Skeleton::rest(const SkeletonAnimation& animation) {
    for (const Timeline& timeline : animation.timelines) {
        const std::size_t i = timeline.target;
        switch (timeline.property) {
        case Property::rotation:
            bones[i].setRotation(data->bones[i].pose.rotation);
            break;
        case Property::position:
            bones[i].setPosition(data->bones[i].pose.position);
            break;
        case Property::scale:
            bones[i].setScale(data->bones[i].pose.scale);
            break;
        case Property::color:
            slots[i].color = data->slots[i].color;
            break;
        case Property::attachment:
            slots[i].attachment = data->slots[i].attachment;
            break;
        }
    }
}

void Skeleton::apply(const Timeline& timeline, float time, float weight) {
    // Before its first key a timeline has no value, and keyAt would step in front of the list.
    if (weight <= 0 || time < timeline.keys.front().time)
        return;
    const std::size_t i = timeline.target;
    const Timeline::Numbers keyed = timeline.numbersAt(time);
    switch (timeline.property) {
    case Property::rotation:
        bones[i].setRotation(blendAngle(bones[i].getRotation(), keyed[0], weight));
        break;
    case Property::position:
        bones[i].setPosition(mix(bones[i].getPosition(), {keyed[0], keyed[1]}, weight));
        break;
    case Property::scale:
        bones[i].setScale(mix(bones[i].getScale(), {keyed[0], keyed[1]}, weight));
        break;
    case Property::color:
        slots[i].color = mix(slots[i].color, {keyed[0], keyed[1], keyed[2], keyed[3]}, weight);
        break;
    case Property::attachment:
        // A picture cannot be half shown, so it switches at half weight. The slot merely views the
        // key's string, which must outlive that use.
        if (weight >= 0.5f)
            slots[i].attachment = timeline.keyAt(time).attachment;
        break;
    }
}

void Skeleton::refreshWorldTransforms() {
    if (!std::exchange(worldIsStale, false))
        return;
    // One pass is enough as long as a parent stands before its children in the vector.
    for (Bone& bone : bones)
        bone.world = bone.parent ? bone.parent->world * bone.pose.toTransform() : bone.pose.toTransform();
}

} // namespace torvane
