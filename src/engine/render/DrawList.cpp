#include "engine/render/DrawList.h"

#include "engine/render/Shader.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <optional>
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

/// By its sides, so that the sides of neighbours meet exactly.
struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

Box boxOf(std::span<const Vertex> vertices) {
    Box box{vertices.front().position.x, vertices.front().position.y, vertices.front().position.x,
            vertices.front().position.y};
    for (const Vertex& vertex : vertices) {
        box.left = std::min(box.left, vertex.position.x);
        box.bottom = std::min(box.bottom, vertex.position.y);
        box.right = std::max(box.right, vertex.position.x);
        box.top = std::max(box.top, vertex.position.y);
    }
    return box;
}

/// The rectangle that a batch fills, where it is one upright opaque rectangle drawn as is: a close-up's tile, or a
/// picture's opaque part. Such a batch is two triangles on the rectangle's corners, each leaving out one corner, and
/// the two left out are opposite each other.
std::optional<Box> opaqueRectangleOf(const Batch& batch) {
    if (!batch.opaque || batch.shader || batch.layer != 0 || batch.vertices.size() != 6)
        return std::nullopt;
    const Box box = boxOf(batch.vertices);
    if (!(box.left < box.right && box.bottom < box.top))
        return std::nullopt;
    std::array<int, 2> leftOut{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle) {
        int corners = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2 point = batch.vertices[triangle * 3 + i].position;
            if ((point.x != box.left && point.x != box.right) || (point.y != box.bottom && point.y != box.top))
                return std::nullopt;
            corners |= 1 << ((point.x == box.right ? 1 : 0) + (point.y == box.top ? 2 : 0));
        }
        constexpr std::array<int, 4> threeCorners{0b1110, 0b1101, 0b1011, 0b0111};
        const auto missing = std::ranges::find(threeCorners, corners);
        if (missing == threeCorners.end())
            return std::nullopt;
        leftOut[triangle] = static_cast<int>(missing - threeCorners.begin());
    }
    if (leftOut[0] + leftOut[1] != 3) // corners 0 and 3, or 1 and 2
        return std::nullopt;
    return box;
}

/// Whether the rectangles hide all of the box. Past this many pieces left uncovered, it is taken as seen.
bool coveredBy(const Box& box, std::span<const Box> rectangles) {
    constexpr std::size_t mostPieces = 64;
    std::vector<Box> uncovered{box};
    std::vector<Box> next;
    for (const Box& cover : rectangles) {
        next.clear();
        for (const Box& piece : uncovered) {
            if (!piece.overlaps(cover)) {
                next.push_back(piece);
                continue;
            }
            if (piece.left < cover.left)
                next.push_back({piece.left, piece.bottom, cover.left, piece.top});
            if (cover.right < piece.right)
                next.push_back({cover.right, piece.bottom, piece.right, piece.top});
            const float left = std::max(piece.left, cover.left);
            const float right = std::min(piece.right, cover.right);
            if (piece.bottom < cover.bottom)
                next.push_back({left, piece.bottom, right, cover.bottom});
            if (cover.top < piece.top)
                next.push_back({left, cover.top, right, piece.top});
        }
        std::swap(uncovered, next);
        if (uncovered.empty())
            return true;
        if (uncovered.size() > mostPieces)
            return false;
    }
    return false;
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
    stoodInFor.clear();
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

void DrawList::drawnInstead(const Texture& texture) {
    if (stoodInFor.empty() || stoodInFor.back() != &texture)
        stoodInFor.push_back(&texture);
}

void DrawList::dropHidden() {
    // From the front back: what hides a batch is drawn after it.
    std::vector<Box> rectangles;
    std::vector<bool> hidden(used, false);
    const Box onScreen{screen.x, screen.y, screen.maxX(), screen.maxY()};
    for (std::size_t i = used; i-- > 0;) {
        const Batch& batch = batches[i];
        if (batch.layer == 0 && batch.texture && batch.texture->passing) {
            Box box = boxOf(batch.vertices);
            box = {std::max(box.left, onScreen.left), std::max(box.bottom, onScreen.bottom),
                   std::min(box.right, onScreen.right), std::min(box.top, onScreen.top)};
            hidden[i] = coveredBy(box, rectangles);
        }
        if (const auto rectangle = opaqueRectangleOf(batch); rectangle && !hidden[i])
            rectangles.push_back(*rectangle);
    }
    // The dropped batches keep their memory for later frames.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < used; ++i)
        if (!hidden[i])
            std::swap(batches[kept++], batches[i]);
    used = kept;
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
