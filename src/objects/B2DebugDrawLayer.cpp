/*
 * Draws a Box2D world as outlines on the canvas. The layer lends the world an Outliner for the
 * length of one draw, and Box2D calls back with shapes in world units. Polygons, circles and
 * points all come down to DrawSegment, where lengths are turned into pixels.
 */
#include "objects/B2DebugDrawLayer.h"

#include "engine/render/Canvas.h"
#include "objects/PhysicsBody.h"

#include <box2d/box2d.h>

#include <array>

namespace torvane {
namespace {

constexpr float lineWidth = 3;
constexpr int circleCorners = 24;
constexpr float centreRadius = 0.03f;

class Outliner : public b2Draw {
public:
    explicit Outliner(const Canvas& canvas) : canvas(canvas) {
        // b2Draw starts with no flags set, and the world would draw nothing.
        SetFlags(e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit);
    }

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
        const Vec2 line = toPixels(to - from);
        // The rectangle is laid along the x axis, 1.5 pixels to either side of it, then turned to
        // the line's direction and moved to its start.
        canvas.transformed(Transform::translation(toPixels(from)) * Transform::rotation(line.angle()))
            .tinted({color.r, color.g, color.b, color.a})
            .fill({0, -lineWidth / 2, line.length(), lineWidth});
    }
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The remainder closes the outline: with four corners, the last segment runs from 3 back
        // to 0.
        for (int i = 0; i < count; ++i)
            DrawSegment(corners[i], corners[(i + 1) % count], color);
    }
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        std::array<b2Vec2, circleCorners> corners;
        // 24 corners put one every 15 degrees.
        for (int i = 0; i < circleCorners; ++i)
            corners[i] = centre + radius * b2Rot(2 * pi * static_cast<float>(i) / circleCorners).GetXAxis();
        DrawPolygon(corners.data(), circleCorners, color);
    }
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2&, const b2Color& color) override {
        DrawCircle(centre, radius, color);
    }
    // Box2D's point size is ignored in favour of centreRadius, which is in world units, so
    // DrawTransform can pass 0.
    void DrawPoint(const b2Vec2& point, float, const b2Color& color) override {
        DrawCircle(point, centreRadius, color);
    }
    void DrawTransform(const b2Transform& centre) override { DrawPoint(centre.p, 0, {1, 0, 0}); }

private:
    const Canvas& canvas;
};

} // namespace

void B2DebugDrawLayer::draw(const Canvas& canvas) const {
    Outliner outliner(canvas);
    world->SetDebugDraw(&outliner);
    world->DebugDraw();
    // The outliner lives on this stack frame, so the world must not keep its address.
    world->SetDebugDraw(nullptr);
}

} // namespace torvane
