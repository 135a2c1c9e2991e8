/*
 * Shows a slanted window onto a repeating texture: each update works out the four corners from the
 * offset, and drawing passes on the latest ones.
 */
#include "gameplay/scenery/DrawSea.h"

#include "engine/render/Texture.h"

namespace torvane {
namespace {

constexpr Size quad{2048, 1024};
constexpr float topSpeedRatio = 20;

} // namespace

void DrawSea::init(Texture& water) {
    water.repeats = true;
    texture = &water;
}

void DrawSea::updateRoadVertexData(float offset) {
    const auto pixel = [this](float u, float v) {
        return Vec2{u * static_cast<float>(texture->getWidth()), v * static_cast<float>(texture->getHeight())};
    };
    // At offset 1 the top edge spans 1 to 2 texture widths, the bottom edge 0.05 to 1.05.
    vertices = {{{{0, quad.height}, pixel(offset, 1)},
                 {{0, 0}, pixel(offset / topSpeedRatio, 0)},
                 {{quad.width, quad.height}, pixel(offset + 1, 1)},
                 {{quad.width, 0}, pixel(offset / topSpeedRatio + 1, 0)}}};
}

void DrawSea::draw(const Canvas& canvas) const {
    // Reordered to run round the rim, since in the stored order the outline would cross itself.
    canvas.drawPolygon(*texture, std::array{vertices[1], vertices[3], vertices[2], vertices[0]});
}

} // namespace torvane
