#include "engine/render/DrawList.h"

#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace torvane {
namespace {

constexpr std::size_t batchesSearched = 24;

/// Shapes whose bounds only touch share no pixel, as neighbouring tiles do.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

/// A convex shape as triangles that share its first corner.
void addFan(Batch& batch, std::span<const Vertex> corners) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        batch.vertices.insert(batch.vertices.end(), {corners[0], corners[i - 1], corners[i]});
}

bool sameLook(const Shader* a, const Shader* b) {
    return a == b || (a && b && a->looksLike(*b));
}

Rect boundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, {}};
    for (const Vertex& corner : corners)
        bounds = bounds.unitedWith({corner.position, {}});
    return bounds;
}

} // namespace

bool DrawList::coversScreen(std::span<const Vertex> corners) const {
    const std::array<Vec2, 4> screenCorners{
        {screen.origin(), {screen.maxX(), screen.y}, {screen.maxX(), screen.maxY()}, {screen.x, screen.maxY()}}};
    return std::ranges::all_of(screenCorners, [&](Vec2 point) {
        // Inside a convex shape, whichever way round it goes: on the same side of every edge.
        int left = 0;
        int right = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i].position;
            const Vec2 to = corners[(i + 1) % corners.size()].position;
            const float side = (to - from).cross(point - from);
            left += side > 0;
            right += side < 0;
        }
        return left == 0 || right == 0;
    });
}

void DrawList::reset(Size visible, float shownPixelsPerUnit) {
    screen = {{}, visible};
    pixelsPerUnit = shownPixelsPerUnit;
    used = 0;
    layers.clear();
    soon.clear();
    openLayer = 0;
    depth = 0;
}

void DrawList::beginLayer(float resolution) {
    if (depth++ > 0)
        return;
    resolution = std::clamp(resolution, 1.0f / 16, 1.0f);
    // Straight after a layer of the same resolution, this goes on with it: one picture to clear and show, not two.
    if (!layers.empty() && used > 0 && batches[used - 1].shows == layers.size() &&
        layers.back().resolution == resolution) {
        --used;
        openLayer = layers.size();
        layerBounds = layers.back().bounds;
        return;
    }
    if (layers.size() == mostLayers)
        return;
    layers.push_back({resolution});
    openLayer = layers.size();
    layerBounds.reset();
}

void DrawList::endLayer() {
    if (depth == 0 || --depth > 0 || openLayer == 0)
        return;
    const std::size_t shown = std::exchange(openLayer, 0);
    if (!layerBounds) {
        layers.pop_back(); // nothing to show
        return;
    }
    layers[shown - 1].bounds = *layerBounds;
    // A margin for the filtering on the way up: a layer pixel or more at the sizes the game is drawn at.
    const float margin = 4 / layers[shown - 1].resolution;
    const float left = std::max(layerBounds->x - margin, 0.0f);
    const float bottom = std::max(layerBounds->y - margin, 0.0f);
    const float right = std::min(layerBounds->maxX() + margin, screen.maxX());
    const float top = std::min(layerBounds->maxY() + margin, screen.maxY());
    const auto corner = [&](float x, float y) {
        return Vertex{{x, y}, {x / screen.width, y / screen.height}, {255, 255, 255, 255}};
    };
    const std::array<Vertex, 4> corners{corner(left, bottom), corner(right, bottom), corner(right, top),
                                        corner(left, top)};
    Batch& batch = batchFor(nullptr, nullptr, false, boundsOf(corners));
    batch.shows = shown;
    addFan(batch, corners);
}

void DrawList::add(const Texture& texture, const Shader* shader, std::span<const Vertex> corners, bool opaque) {
    if (corners.size() < 3)
        return;
    const Rect bounds = boundsOf(corners);
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    if (!bounds.intersects(screen)) {
        prefetch(texture); // it may come into view
        return;
    }
    if (opaque && openLayer == 0 && coversScreen(corners)) {
        // Nothing drawn so far can show.
        used = 0;
        layers.clear();
    }
    Batch& batch = batchFor(&texture, shader, opaque, bounds);
    batch.bounds = batch.bounds.unitedWith(bounds);
    if (openLayer)
        layerBounds = layerBounds ? layerBounds->unitedWith(bounds) : bounds;
    addFan(batch, corners);
}

void DrawList::prefetch(const Texture& texture) {
    if (soon.empty() || soon.back() != &texture)
        soon.push_back(&texture);
}

Batch& DrawList::batchFor(const Texture* texture, const Shader* shader, bool opaque, const Rect& bounds) {
    for (std::size_t i = used, searched = 0; texture && i > 0 && searched < batchesSearched; --i) {
        Batch& batch = batches[i - 1];
        if (batch.layer != openLayer)
            continue; // drawn apart
        if (batch.texture == texture && batch.opaque == opaque && sameLook(batch.shader, shader))
            return batch;
        if (overlap(batch.bounds, bounds))
            break;
        ++searched;
    }
    if (used == batches.size())
        batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = texture;
    batch.shader = shader;
    batch.opaque = opaque;
    batch.vertices.clear();
    batch.bounds = bounds;
    batch.layer = openLayer;
    batch.shows = 0;
    return batch;
}

} // namespace torvane
