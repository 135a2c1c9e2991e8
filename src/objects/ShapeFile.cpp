/*
 * Reads collision shapes and marked points from a shape file. Both start from a body's list of
 * fixtures and pick entries by id. Shapes are scaled and converted to metres for Box2D, while
 * points stay in pixels and are only multiplied by the factor.
 */
#include "objects/ShapeFile.h"

#include "engine/files/Value.h"
#include "objects/PhysicsBody.h"

#include <box2d/box2d.h>

#include <vector>

namespace torvane {
namespace {

// The list is handed out by reference, so the file must stay alive while it is being read.
const ValueList& fixturesOf(const Value& file, std::string_view bodyName) {
    return file["bodies"][bodyName]["fixtures"].asList();
}

void readPolygon(const Value& corners, float scale, b2PolygonShape& shape) {
    std::vector<b2Vec2> vertices;
    for (const Value& corner : corners.asList())
        vertices.push_back(toMetres(corner.asPoint() * scale));
    // Checked before the call below, because Box2D asserts on a corner count outside its limits.
    if (vertices.size() < 3 || vertices.size() > b2_maxPolygonVertices)
        corners.fail("needs 3 to 8 corners");
    shape.Set(vertices.data(), static_cast<int>(vertices.size()));
}

} // namespace

// The result points into the caller's polygon or circle, so those must outlive its use.
b2FixtureDef getFixtureDefsFromPhysicsEditor(const Value& file, std::string_view bodyName, std::string_view fixtureId,
                                             float scale, b2PolygonShape& polygonShape, b2CircleShape& circleShape) {
    b2FixtureDef result;
    for (const Value& fixture : fixturesOf(file, bodyName)) {
        if (fixture["id"].asString() != fixtureId)
            continue;
        result.density = fixture["density"].asFloat();
        result.friction = fixture["friction"].asFloat();
        result.restitution = fixture["restitution"].asFloat();
        result.isSensor = fixture["isSensor"].asBool();

        // A kind other than these two sets no shape, so a sole match of that sort looks to the
        // caller like a missing fixture.
        const std::string& kind = fixture["fixture_type"].asString();
        if (kind == "CIRCLE") {
            // A radius of 50 pixels at a scale of 2 becomes 50 * 2 / 100, which is 1 metre.
            circleShape.m_radius = fixture["circle"]["radius"].asFloat() * scale / pixelsPerMetre;
            circleShape.m_p = toMetres(fixture["circle"]["position"].asPoint() * scale);
            result.shape = &circleShape;
        } else if (kind == "POLYGON") {
            for (const Value& polygon : fixture["polygons"].asList()) {
                // Each polygon overwrites the one before, yet all are read, so a bad corner count
                // fails even in one that would be replaced.
                readPolygon(polygon, scale, polygonShape);
                result.shape = &polygonShape;
            }
        }
    }
    return result;
}

Vec2 getAnchorPointForBodyFromPhysicsEditor(const Value& file, std::string_view bodyName) {
    return file["bodies"][bodyName]["anchorpoint"].asPoint();
}

std::vector<Vec2> getPointsForBodyFromPhysicsEditor(const Value& file, std::string_view bodyName,
                                                    std::string_view fixtureId, float factor) {
    std::vector<Vec2> points;
    // Every fixture with this id needs a circle entry; a polygon under the same id would throw for
    // the missing key.
    for (const Value& fixture : fixturesOf(file, bodyName))
        if (fixture["id"].asString() == fixtureId)
            points.push_back(fixture["circle"]["position"].asPoint() * factor);
    return points;
}

Vec2 getSomePointForBodyFromPhysicsEditor(const Value& file, std::string_view bodyName, std::string_view fixtureId,
                                          float factor) {
    const std::vector<Vec2> points = getPointsForBodyFromPhysicsEditor(file, bodyName, fixtureId, factor);
    return points.empty() ? Vec2{} : points.back();
}

} // namespace torvane
