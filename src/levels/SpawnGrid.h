#pragma once

#include "engine/base/Geometry.h"
#include "objects/Stage.h"

namespace torvane {

/// The named places where enemies enter, worked out from the visible size.
/// Scripts are written for a view 1152 high, and their vertical offsets stretch with the real one.
struct SpawnGrid {
    static constexpr float spawnX = 2448;         ///< The spawn line, right of the screen.
    static constexpr float verticalEntryX = 1648; ///< Where entries from above or below come in.
    static constexpr float seaFloorY = -100;      ///< Where jellyfish rise from.

    explicit SpawnGrid(Size visibleSize) : visibleHeight(visibleSize.height), visibleWidth(visibleSize.width) {}

    /// `point` moved up by a script offset, or down by a negative one.
    Vec2 raised(Vec2 point, float offset) const { return {point.x, point.y + offset * heightScale}; }
    /// The spawn line at a script offset from the middle.
    Vec2 offMiddle(float offset) const { return raised(spawnMiddle, offset); }
    /// The spawn line at a share of the view's height.
    Vec2 atHeight(float share) const { return {spawnX, share * visibleHeight}; }
    /// The spawn line so many lanes above the middle, or below it when negative.
    Vec2 lane(float number) const { return {spawnX, visibleHeight / 2 + number * laneHeight}; }
    /// Far above the screen, for what drops in.
    Vec2 overhead(float x) const { return {x, dropBaseY + 200}; }

    float visibleHeight;
    float visibleWidth;
    float heightScale = visibleHeight / stage::designHeight;
    float laneHeight = visibleHeight / 13;
    float belowScreenY = -56.25f * heightScale;
    float aboveScreenY = 1208.25f * heightScale;
    float dropBaseY = 2304 * heightScale - 200;

    Vec2 spawnMiddle = atHeight(0.5f);
    Vec2 spawnHigh = offMiddle(400);
    Vec2 spawnHalfHigh = offMiddle(200);
    Vec2 spawnLow = offMiddle(-400);
    Vec2 spawnHalfLow = offMiddle(-200);
    Vec2 spawnTopEdge{spawnX, 1278 * heightScale - 139.0625f};
    Vec2 spawnBottomEdge{spawnX, 139.0625f - 126 * heightScale};

    Vec2 laneMiddle = lane(0);
    Vec2 laneUp1 = lane(1);
    Vec2 laneUp2 = lane(2);
    Vec2 laneUp3 = lane(3);
    Vec2 laneUp4 = lane(4);
    Vec2 laneUp5 = lane(5);
    Vec2 laneDown1 = lane(-1);
    Vec2 laneDown2 = lane(-2);
    Vec2 laneDown3 = lane(-3);
    Vec2 laneDown4 = lane(-4);
    Vec2 laneDown5 = lane(-5);
    Vec2 laneDown6 = lane(-6);

    // Entries from outside the view.
    Vec2 entryAbove = raised({verticalEntryX, aboveScreenY}, 100);
    Vec2 entryBelow = raised({verticalEntryX, belowScreenY}, -100);
    Vec2 beyondTopRight{1.1f * visibleWidth, 1.1f * visibleHeight};
    Vec2 beyondBottomRight{beyondTopRight.x, -0.1f * visibleHeight};
    Vec2 beyondTopLeft{-220, beyondTopRight.y};
    Vec2 beyondBottomLeft{beyondTopLeft.x, beyondBottomRight.y};
};

} // namespace torvane
