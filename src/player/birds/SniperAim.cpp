// Seen from the gun, each enemy covers a range of slopes. A sweep from the lowest slope to the highest counts how many
// ranges overlap. Everything here is in metres.

#include "player/birds/SniperAim.h"

#include "core/Game.h"
#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"
#include "objects/Stage.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

namespace torvane {
namespace {

struct Silhouette {
    float lowestSlope = std::numeric_limits<float>::infinity();
    float highestSlope = -std::numeric_limits<float>::infinity();
};

/// Where a silhouette opens or closes.
struct Edge {
    float slope;
    /// At first +1 or -1; after the sweep, how many silhouettes lie just above the edge.
    int depth;
};

Silhouette polygonSilhouette(const b2PolygonShape& polygon, b2Vec2 centre) {
    Silhouette result;
    for (int index = 0; index < polygon.m_count; ++index) {
        const b2Vec2 corner = centre + polygon.m_vertices[index];
        result.lowestSlope = std::min(result.lowestSlope, corner.y / corner.x);
        result.highestSlope = std::max(result.highestSlope, corner.y / corner.x);
    }
    return result;
}

Silhouette circleSilhouette(float radius, b2Vec2 centre) {
    const float bearing = std::atan(centre.y / centre.x);
    // The slope to a point of the rim beside the centre, nudged to stand in for the tangent.
    const auto slopeToRim = [&](float side) {
        const float x = centre.x - side * radius * std::sin(bearing);
        const float y = centre.y + side * radius * std::cos(bearing);
        return (y - side * radius * radius * y / centre.Length() / x) / x;
    };
    return {slopeToRim(-1), slopeToRim(1)};
}

bool isInSight(b2Body& body, b2Vec2 origin, const Beam::FixtureTest& canHit) {
    const GameObject* owner = PhysicsBody::ownerOf(&body);
    const b2Fixture* fixture = body.GetFixtureList();
    if (!owner || owner->objectType != e_enemy || !body.IsEnabled() || !fixture || !canHit(fixture))
        return false;
    const b2Vec2 centre = body.GetPosition() - origin;
    const float leftEdge = fixture->GetAABB(0).lowerBound.x;
    return centre.x > 0 && std::abs(centre.y) <= centre.x && leftEdge > origin.x &&
           leftEdge <= toMetres({stage::width, 0}).x;
}

std::vector<Edge> collectEdges(b2Vec2 origin, const Beam::FixtureTest& canHit) {
    std::vector<Edge> edges;
    for (b2Body* body = game().physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        if (!isInSight(*body, origin, canHit))
            continue;
        const b2Shape* shape = body->GetFixtureList()->GetShape();
        const bool isPolygon = shape->GetType() == b2Shape::e_polygon;
        // A polygon without corners has no outline to be seen.
        if (isPolygon && static_cast<const b2PolygonShape*>(shape)->m_count == 0)
            continue;
        const b2Vec2 centre = body->GetPosition() - origin;
        const Silhouette silhouette = isPolygon ? polygonSilhouette(*static_cast<const b2PolygonShape*>(shape), centre)
                                                : circleSilhouette(shape->m_radius, centre);
        edges.push_back({silhouette.highestSlope, -1});
        edges.push_back({silhouette.lowestSlope, +1});
    }
    return edges;
}

} // namespace

float findMostCrowdedAngle(Vec2 origin, const Beam::FixtureTest& canHit) {
    std::vector<Edge> edges = collectEdges(toMetres(origin), canHit);
    if (edges.empty())
        return 0;

    std::ranges::stable_sort(edges, {}, &Edge::slope);
    for (std::size_t index = 1; index < edges.size(); ++index)
        edges[index].depth += edges[index - 1].depth;

    const auto merit = [](const Edge& edge) { return std::pair(edge.depth, -std::abs(edge.slope)); };
    const auto best = std::ranges::max_element(edges, {}, merit);
    const auto next = std::min(best + 1, edges.end() - 1);
    return (std::atan(best->slope) + std::atan(next->slope)) / 2;
}

} // namespace torvane
