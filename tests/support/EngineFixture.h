#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

namespace torvane {

/// A headless engine with an empty scene running. The test fails if a node outlives it.
class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// The running scene.
    static Scene* scene() { return director().getRunningScene(); }

    static void tick(int frames = 1);
    /// Ticks for this much real time.
    static void run(float seconds);
    /// Ticks until the condition holds; false if it still does not after `limit` seconds.
    static bool runUntil(const std::function<bool()>& condition, float limit = 30);

    // Real touches, each followed by one tick.
    static void touchDown(Vec2 place, int finger = 0);
    static void touchMove(Vec2 place, int finger = 0);
    static void touchUp(Vec2 place, int finger = 0);
    static void tap(Vec2 place, int finger = 0);
    /// Taps the centre of the node's content box.
    static void tap(const Node* node, int finger = 0);

    /// Draws the present state offscreen, at the frame size.
    static Image screenshot();

    /// The built assets.
    static std::filesystem::path assetFolder();
    /// An empty folder that is deleted with the fixture.
    const std::filesystem::path temporaryFolder;

private:
    int nodesBefore = Node::countAlive();
};

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

/// `EXPECT_TRUE(isNear(node->getPosition(), {10, 0}))`
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

} // namespace torvane
