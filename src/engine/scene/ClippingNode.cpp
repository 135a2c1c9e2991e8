/*
 * Gives the corners of the stencil's content box in the clipping node's space, in order around the
 * box from its origin.
 */
#include "engine/scene/ClippingNode.h"

namespace torvane {

std::vector<Vec2> ClippingNode::getClipCorners() const {
    const Transform placement = stencil->getNodeToParentTransform();
    const auto [width, height] = stencil->getContentSize();
    return {placement.apply(Vec2{0, 0}), placement.apply(Vec2{width, 0}), placement.apply(Vec2{width, height}),
            placement.apply(Vec2{0, height})};
}

} // namespace torvane
