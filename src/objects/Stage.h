#pragma once

#include "engine/base/Geometry.h"

namespace torvane {
class Node;
}

/// The named nodes of the running level, through which its actors find each other:
///
///     scene > "GameLayer" > "background"
///                         > "player"
///                         > "entities" > one node for each `Layer`
///                         > "foreground" > "hud"
///
/// Every lookup gives null while no level is running, which includes the time when one is still being built.
namespace torvane::stage {

inline constexpr const char* gameLayerName = "GameLayer";
inline constexpr const char* backgroundName = "background";
inline constexpr const char* flockName = "player";
inline constexpr const char* entitiesName = "entities";
inline constexpr const char* foregroundName = "foreground";
inline constexpr const char* hudName = "hud";

/// The children of "entities", in drawing order. They all share its origin.
enum class Layer { stuffUnder, enemies, explosion, stuffParticle, stuffSpine, stuffOver, bullet, collectableManager };

const char* layerName(Layer layer);

Node* gameLayer();
Node* background();
Node* flock();
Node* entities();
Node* layer(Layer which);
Node* foreground();
Node* hud();

/// What enemies aim at; the origin when there is no flock.
Vec2 flockPosition();
/// A world point in the space of the layers, which slide up and down against the flock.
Vec2 fromWorld(Vec2 world);

/// The width of the screen on every device.
inline constexpr float width = 2048;
/// The height for which levels and movements are laid out. The visible height may differ.
inline constexpr float designHeight = 1152;

constexpr bool isWithinWidth(Vec2 point) {
    return point.x > 0 && point.x < width;
}

} // namespace torvane::stage
