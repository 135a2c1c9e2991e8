#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <array>

namespace torvane {

/// A sea in perspective, drawn as one quad whose texture scrolls twenty times faster along its top than its bottom.
class DrawSea : public Node {
public:
    /// Makes the texture repeat. It must outlive the node, as those of the picture cache do.
    static DrawSea* create(Texture& texture) { return make<DrawSea>(texture); }
    void init(Texture& water);

    /// Scrolls the top edge to `offset` texture widths. Nothing shows before the first call.
    void updateRoadVertexData(float offset);

    /// Only kept for whoever asks: the sea is always drawn with normal blending.
    Blend getBlendFunc() const { return blendFunc; }
    void setBlendFunc(Blend mode) { blendFunc = mode; }

    void draw(const Canvas& canvas) const override;

private:
    /// Top left, bottom left, top right, bottom right.
    std::array<TexturedPoint, 4> vertices{};
    const Texture* texture = nullptr;
    Blend blendFunc = Blend::normal;
};

} // namespace torvane
