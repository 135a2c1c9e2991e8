/*
 * Builds a SkeletonData from JSON in one pass, replacing names of bones, slots and atlas regions
 * with indices and finished quads. The order of the pass matters: bones fill boneIndices, which
 * slots need, and both index maps serve the skins and animations after them. Animation keys are
 * stored as final values, already combined with the rest pose, so the bones must be complete by
 * then. Bad input is reported through fail on the value at fault, and the code after such a call
 * relies on it not returning.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/files/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>

namespace torvane {

namespace {

using Property = Timeline::Property;

struct TimelineKind {
    std::string_view name;
    Property property;
};

// Separate tables keep slots from being given bone properties. readNumbers depends on that, as it
// uses the target of a rotation, position or scale as an index into the bones.
constexpr TimelineKind boneTimelines[] = {
    {"rotate", Property::rotation}, {"translate", Property::position}, {"scale", Property::scale}};
constexpr TimelineKind slotTimelines[] = {{"color", Property::color}, {"attachment", Property::attachment}};

const ValueMap& optionalMap(const Value& owner, std::string_view key) {
    // Static, so that the reference returned for an absent key stays valid.
    static const ValueMap none;
    return owner.asMap().contains(key) ? owner[key].asMap() : none;
}

const ValueList& optionalList(const Value& owner, std::string_view key) {
    static const ValueList none;
    return owner.asMap().contains(key) ? owner[key].asList() : none;
}

/// Absent or null for none.
std::string readAttachmentName(const Value& owner, std::string_view key) {
    const Value name = owner.get(key, {});
    return name.isNone() ? std::string() : name.asString();
}

float readTime(const Value& key) {
    const float time = key.get("time", 0).asFloat();
    if (time < 0)
        key.fail("the time is negative");
    return time;
}

// Eight hex digits are needed, and the parse must reach the end, which rejects a stray letter such
// as the "g" in "ff8000g0". For example "ff800040" gives red 1, green 128/255, blue 0 and alpha
// 64/255.
ColorF readColor(const Value& value) {
    const std::string& hex = value.asString();
    const char* const end = hex.data() + hex.size();
    std::uint32_t rgba = 0;
    if (hex.size() != 8 || std::from_chars(hex.data(), end, rgba, 16).ptr != end)
        value.fail("expected a colour as RRGGBBAA");
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// A list gives the four handles of a curve in their order in the file; otherwise the value must be
// one of the two known words. For "linear" neither handles nor stepped are set.
KeyCurve readCurve(const Value& curve) {
    if (curve.isList())
        return {.handles = std::array{curve[0].asFloat(), curve[1].asFloat(), curve[2].asFloat(), curve[3].asFloat()}};
    if (curve.asString() != "linear" && curve.asString() != "stepped")
        curve.fail(fmt::format("there is no curve \"{}\"", curve.asString()));
    return {.stepped = curve.asString() == "stepped"};
}

Property propertyOf(std::span<const TimelineKind> kinds, std::string_view name, const Value& keys) {
    const auto kind = std::ranges::find(kinds, name, &TimelineKind::name);
    if (kind == kinds.end())
        keys.fail("this property cannot be keyed");
    return kind->property;
}

} // namespace

// Moves the result out, so a reader serves for one skeleton; hence it can only be called on an
// rvalue.
SkeletonData SkeletonReader::read(const Value& json) && {
    data.file = json.describeOrigin();
    for (const SkeletonAtlas::Page& page : atlas.pages)
        data.pageFiles.push_back(page.file);
    for (const Value& bone : json["bones"].asList())
        readBone(bone);
    for (const Value& slot : optionalList(json, "slots"))
        readSlot(slot);
    // The default skin exists even if the file has none, so getSkin finds it, empty. One in the
    // file replaces it below.
    data.skins[SkeletonData::defaultSkin] = {};
    for (const auto& [name, slots] : optionalMap(json, "skins"))
        data.skins[name] = readSkin(slots);
    for (const auto& [name, animation] : optionalMap(json, "animations"))
        data.animations[name] = readAnimation(name, animation);
    return std::move(data);
}

// The maps hold positions in data.bones or data.slots, so a result can index those vectors without
// a further check.
std::size_t SkeletonReader::indexOf(const Indices& indices, const std::string& name, const Value& user) {
    const auto found = indices.find(name);
    if (found == indices.end())
        user.fail(fmt::format("\"{}\" has not been declared", name));
    return found->second;
}

void SkeletonReader::readBone(const Value& bone) {
    SkeletonData::BoneSetup setup{bone["name"].asString(), std::nullopt, readPose(bone)};
    // The parent is looked up before this bone is registered. A bone thus cannot be its own parent
    // or name a later one, which keeps parents ahead of their children.
    if (const Value* parent = bone.find("parent"))
        setup.parent = indexOf(boneIndices, parent->asString(), *parent);
    // The size before push_back is the index this bone is about to get. emplace leaves an existing
    // name alone and reports it, which reveals the duplicate.
    if (!boneIndices.emplace(setup.name, data.bones.size()).second)
        bone.fail(fmt::format("a second bone is named \"{}\"", setup.name));
    data.bones.push_back(std::move(setup));
}

void SkeletonReader::readSlot(const Value& slot) {
    const std::string& name = slot["name"].asString();
    if (!slotIndices.emplace(name, data.slots.size()).second)
        slot.fail(fmt::format("a second slot is named \"{}\"", name));
    const std::string blend = slot.get("blend", "normal").asString();
    if (blend != "normal" && blend != "additive")
        slot.fail(fmt::format("there is no blend \"{}\"", blend));
    data.slots.push_back({.name = name,
                          .bone = indexOf(boneIndices, slot["bone"].asString(), slot["bone"]),
                          .attachment = readAttachmentName(slot, "attachment"),
                          .color = readColor(slot.get("color", "ffffffff")),
                          .additive = blend == "additive"});
}

SkeletonData::Skin SkeletonReader::readSkin(const Value& slots) const {
    SkeletonData::Skin skin;
    for (const auto& [slotName, attachments] : slots.asMap()) {
        const std::size_t slot = indexOf(slotIndices, slotName, attachments);
        for (const auto& [name, attachment] : attachments.asMap())
            skin[slot][name] = readAttachment(name, attachment);
    }
    return skin;
}

// Places the trimmed picture where it lay within its untrimmed frame, whose centre is the origin
// of the attachment's pose. The frame's size comes from the JSON, times the scale. The region is
// found by "path", or by the attachment's own name if there is no path.
SkeletonData::Attachment SkeletonReader::readAttachment(const std::string& name, const Value& attachment) const {
    if (attachment.get("type", "region").asString() != "region")
        attachment.fail("an attachment must be a region");
    const std::string path = attachment.get("path", name).asString();
    const auto found = atlas.regions.find(path);
    if (found == atlas.regions.end())
        attachment.fail(fmt::format("the atlas has no region \"{}\"", path));
    const SkeletonAtlas::Region& region = found->second;
    const Size page = atlas.pages[region.page].size;
    const Size size{attachment["width"].asFloat() * scale, attachment["height"].asFloat() * scale};
    const Transform toBone = readPose(attachment).toTransform();

    // Only shares of the region count, so one JSON file serves atlases of any resolution.
    constexpr std::array<Vec2, 4> unitSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    SkeletonData::Attachment quad;
    quad.page = region.page;
    for (std::size_t i = 0; i < unitSquare.size(); ++i) {
        const Vec2 pixel{unitSquare[i].x * region.size.width, unitSquare[i].y * region.size.height};
        const Vec2 untrimmed = region.trimOffset + pixel;
        // Say a 40 by 20 region was trimmed from 50 by 40 with offset (5, 10), and the JSON size
        // is 100 by 80 at scale 1. The bottom left is ((5/50 - 0.5) * 100, (10/40 - 0.5) * 80) =
        // (-40, -20) and the top right is (40, 20), before the pose is applied.
        quad.corners[i] = toBone.apply({(untrimmed.x / region.untrimmedSize.width - 0.5f) * size.width,
                                        (untrimmed.y / region.untrimmedSize.height - 0.5f) * size.height});
        // Corners count y upwards but the page counts it downwards, so the height is flipped: with
        // topLeft.y 200 and height 20, the bottom corners read row 220 and the top ones row 200.
        quad.textureCoordinates[i] = {(region.topLeft.x + pixel.x) / page.width,
                                      (region.topLeft.y + region.size.height - pixel.y) / page.height};
    }
    return quad;
}

// The reader's scale multiplies only the position; scaleX and scaleY are factors and stay as
// written. Absent fields leave the pose neutral.
BonePose SkeletonReader::readPose(const Value& placed) const {
    return {.position = Vec2{placed.get("x", 0).asFloat(), placed.get("y", 0).asFloat()} * scale,
            .rotation = placed.get("rotation", 0).asFloat(),
            .scale = {placed.get("scaleX", 1).asFloat(), placed.get("scaleY", 1).asFloat()}};
}

// Flattens the groups of named targets into one list of timelines, then adds the events and works
// out the duration.
SkeletonAnimation SkeletonReader::readAnimation(const std::string& name, const Value& json) const {
    SkeletonAnimation animation;
    animation.name = name;
    const auto readTimelines = [&](std::string_view group, const Indices& indices,
                                   std::span<const TimelineKind> kinds) {
        for (const auto& [target, timelines] : optionalMap(json, group))
            for (const auto& [kind, keys] : timelines.asMap())
                animation.timelines.push_back(
                    readTimeline(propertyOf(kinds, kind, keys), indexOf(indices, target, timelines), keys));
    };
    readTimelines("bones", boneIndices, boneTimelines);
    readTimelines("slots", slotIndices, slotTimelines);
    for (const Value& event : optionalList(json, "events"))
        animation.events.push_back({readTime(event), event["name"].asString()});
    // Unlike keys, events may come in any order in the file. The stable sort keeps those of equal
    // time in file order, and puts the latest at the back for the duration.
    std::ranges::stable_sort(animation.events, {}, &SkeletonAnimation::Event::time);

    animation.duration = animation.events.empty() ? 0 : animation.events.back().time;
    // Taking the last key is valid because readTimeline refuses an empty list and keys that go
    // back in time. With the last event at 0.5 and the last key at 0.8, the duration is 0.8.
    for (const Timeline& timeline : animation.timelines)
        animation.duration = std::max(animation.duration, timeline.keys.back().time);
    return animation;
}

Timeline SkeletonReader::readTimeline(Property property, std::size_t target, const Value& keys) const {
    Timeline timeline{property, target, {}};
    for (const Value& key : keys.asList()) {
        const float time = readTime(key);
        // Equal times pass, so two keys may share a moment; only a step backwards is refused.
        if (!timeline.keys.empty() && time < timeline.keys.back().time)
            key.fail("the keys are not in order of time");
        timeline.keys.push_back({.time = time,
                                 .numbers = readNumbers(timeline, key),
                                 .attachment = readAttachmentName(key, "name"),
                                 .curve = readCurve(key.get("curve", "linear"))});
    }
    if (timeline.keys.empty())
        keys.fail("there are no keys");
    return timeline;
}

/// In the file, rotation and position are added to the rest pose and scale multiplies it.
Timeline::Numbers SkeletonReader::readNumbers(const Timeline& timeline, const Value& key) const {
    switch (timeline.property) {
    case Property::rotation:
        // A rest rotation of 30 with a key angle of 15 is stored as 45.
        return {data.bones[timeline.target].pose.rotation + key.get("angle", 0).asFloat()};
    case Property::position: {
        // readPose applies the scale to the key's offset, as it did to the rest position, so the
        // two add up in the same units.
        const Vec2 position = data.bones[timeline.target].pose.position + readPose(key).position;
        return {position.x, position.y};
    }
    case Property::scale: {
        const Vec2 rest = data.bones[timeline.target].pose.scale;
        // An absent axis counts as 1 and keeps the rest scale. The keys are "x" and "y" here, not
        // the "scaleX" and "scaleY" of a pose.
        return {rest.x * key.get("x", 1).asFloat(), rest.y * key.get("y", 1).asFloat()};
    }
    case Property::color: {
        const ColorF color = readColor(key["color"]);
        return {color.r, color.g, color.b, color.a};
    }
    // The name is kept in the key's own attachment field, so there are no numbers to give.
    case Property::attachment:
        break;
    }
    return {};
}

} // namespace torvane
