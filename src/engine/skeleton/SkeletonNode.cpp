/*
 * Puts a skeleton on stage: init fetches the page pictures and builds the Skeleton, update moves
 * its animations on, and draw paints what its slots show at that moment. The SkeletonData is
 * shared and constant, while the changing pose lives in the node's own Skeleton. An init has to
 * run before bones, skins or drawing are used, as these reach straight into that Skeleton.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/AssetError.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

namespace torvane {

SkeletonNode* SkeletonNode::create(std::string_view name, float scale) {
    return make<SkeletonNode>(name, scale);
}

SkeletonNode* SkeletonNode::create(std::shared_ptr<const SkeletonData> data) {
    return make<SkeletonNode>(std::move(data));
}

SkeletonNode::SkeletonNode() = default;

SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::init(std::string_view name, float scale) {
    init(SkeletonData::load(name, scale));
}

void SkeletonNode::init(std::shared_ptr<const SkeletonData> data) {
    // The list keeps the order of pageFiles, so an attachment's page number indexes it too. This
    // has to come before the data is moved into the Skeleton.
    for (const std::string& file : data->pageFiles)
        pages.push_back(&pictures::get(file));
    skeleton = std::make_unique<Skeleton>(std::move(data));
    scheduleUpdate();
}

Bone* SkeletonNode::findBone(std::string_view name) const {
    return skeleton->findBone(name);
}

Bone& SkeletonNode::getBone(std::string_view name) const {
    Bone* bone = findBone(name);
    if (!bone)
        throw AssetError(fmt::format("{}: there is no bone \"{}\"", skeleton->getData().file, name));
    return *bone;
}

Vec2 SkeletonNode::boneToWorld(std::string_view name) const {
    return convertToWorldSpace(getBone(name).getWorldPosition());
}

void SkeletonNode::setSkin(std::string_view name) {
    skeleton->setSkin(name);
}

void SkeletonNode::onEnter() {
    scheduleUpdate(); // A removal with cleanup has ended it.
}

void SkeletonNode::update(float dt) {
    const CallbackScope listenersMayRemoveThis;
    const float gameScale = director().getFrameTimeScale();
    // In real time the division undoes the game's slowing: at a game scale of 0.5, a dt of 0.01
    // becomes 0.02 before timeScale applies. A game scale of 0 cannot be divided by, so dt is then
    // taken as it is.
    advance((realTime && gameScale > 0 ? dt / gameScale : dt) * timeScale);
}

void SkeletonNode::draw(const Canvas& canvas) const {
    // Its animations may turn to another page at any moment.
    for (const SpriteFrame* page : pages)
        if (page->texture)
            canvas.list->prefetch(*page->texture);
    const auto& slots = skeleton->getData().slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const SkeletonData::Attachment* attachment = skeleton->getAttachment(slot);
        const ColorF& tint = skeleton->getSlot(slot).color;
        if (!attachment || tint.a <= 0 || !pages[attachment->page]->texture)
            continue;
        const SpriteFrame& page = *pages[attachment->page];
        std::array<TexturedPoint, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 share = attachment->textureCoordinates[i];
            // The shares become pixels of the picture as it was loaded, whose size may differ from
            // the one in the atlas: 0.25 of a picture 1024 wide is 256.
            quad[i] = {attachment->corners[i], {share.x * page.pixels.width, share.y * page.pixels.height}};
        }
        canvas.transformed(skeleton->getBone(slots[slot].bone).getWorldTransform())
            .tinted(tint)
            .blended(slots[slot].additive ? Blend::additive : Blend::normal)
            .drawPolygon(*page.texture, quad);
    }
}

} // namespace torvane
