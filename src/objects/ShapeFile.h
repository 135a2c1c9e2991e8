#pragma once

#include "engine/base/Geometry.h"

#include <string_view>
#include <vector>

class b2CircleShape;
class b2PolygonShape;
struct b2FixtureDef;

// Readers of shape files: plists of named bodies, each with an anchor and a list of fixtures in pixels. A circle
// fixture also serves as a mark, such as a muzzle or the place of a part. A missing key throws an AssetError.

namespace torvane {

class Value;

inline constexpr float pixelsPerMetre = 100;

/// The fixture of that id, scaled and in metres. Its shape is one of the two given, or null when the body has no such
/// fixture. Of several fixtures with one id, and of several polygons in one fixture, the last counts.
b2FixtureDef getFixtureDefsFromPhysicsEditor(const Value& file, std::string_view bodyName, std::string_view fixtureId,
                                             float scale, b2PolygonShape& polygonShape, b2CircleShape& circleShape);

/// As a share of the body's picture.
Vec2 getAnchorPointForBodyFromPhysicsEditor(const Value& file, std::string_view bodyName);

/// The centres of all circle fixtures of that id, in pixels from the anchor, times `factor`.
std::vector<Vec2> getPointsForBodyFromPhysicsEditor(const Value& file, std::string_view bodyName,
                                                    std::string_view fixtureId, float factor);

/// The last of those; the origin when there is none.
Vec2 getSomePointForBodyFromPhysicsEditor(const Value& file, std::string_view bodyName, std::string_view fixtureId,
                                          float factor);

} // namespace torvane
