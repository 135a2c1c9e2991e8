#include "engine/render/DrawList.h"

#include "engine/render/Shader.h"

namespace torvane {
namespace {

constexpr std::size_t batchesSearched = 24;

/// Shapes whose bounds only touch share no pixel, as neighbouring tiles do.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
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

void DrawList::reset(Size visible) {
    screen = {{}, visible};
    used = 0;
}

void DrawList::add(const Texture& texture, const Shader* shader, std::span<const Vertex> corners, bool opaque) {
    if (corners.size() < 3)
        return;
    const Rect bounds = boundsOf(corners);
    if (!bounds.intersects(screen) || bounds.width <= 0 || bounds.height <= 0)
        return;
    Batch& batch = batchFor(texture, shader, opaque, bounds);
    batch.bounds = batch.bounds.unitedWith(bounds);
    for (std::size_t i = 2; i < corners.size(); ++i)
        batch.vertices.insert(batch.vertices.end(), {corners[0], corners[i - 1], corners[i]});
}

Batch& DrawList::batchFor(const Texture& texture, const Shader* shader, bool opaque, const Rect& bounds) {
    for (std::size_t i = used; i > 0 && used - i < batchesSearched; --i) {
        Batch& batch = batches[i - 1];
        if (batch.texture == &texture && batch.opaque == opaque && sameLook(batch.shader, shader))
            return batch;
        if (overlap(batch.bounds, bounds))
            break;
    }
    if (used == batches.size())
        batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = &texture;
    batch.shader = shader;
    batch.opaque = opaque;
    batch.vertices.clear();
    batch.bounds = bounds;
    return batch;
}

} // namespace torvane
