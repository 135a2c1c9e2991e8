#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace torvane {

/// Collects what one ray crosses, in no particular order.
class GameRayCastCallback : public b2RayCastCallback {
public:
    struct contactStruct {
        b2Fixture* fixture;
        /// How far along the ray, from 0 to 1.
        float fraction;
        /// Where the ray enters the fixture, in metres.
        b2Vec2 point;
    };

    /// The answer clips the ray to that fraction of its length.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
        contacts.push_back({fixture, fraction, point});
        return useFixedFraction ? fixedFraction : fraction;
    }

    std::vector<contactStruct> contacts;
    float fixedFraction = 1;
    bool useFixedFraction = true;
};

} // namespace torvane
