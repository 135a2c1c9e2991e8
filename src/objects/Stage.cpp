/*
 * Finds the level's nodes by walking down from the running scene by name, afresh at every call,
 * with nothing cached. A node missing on the way passes null down the chain, so the deeper lookups
 * need no checks of their own.
 */
#include "objects/Stage.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <array>

namespace torvane::stage {
namespace {

// Indexed by the value of `Layer`, so the order must match the enumeration's.
constexpr std::array layerNames{"stuffUnder", "enemies",   "explosion", "stuffParticle",
                                "stuffSpine", "stuffOver", "bullet",    "collectableManager"};

Node* childOf(const Node* parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

} // namespace

const char* layerName(Layer layer) {
    return layerNames[static_cast<std::size_t>(layer)];
}

Node* gameLayer() {
    return childOf(director().getRunningScene(), gameLayerName);
}

Node* background() {
    return childOf(gameLayer(), backgroundName);
}

Node* flock() {
    return childOf(gameLayer(), flockName);
}

Node* entities() {
    return childOf(gameLayer(), entitiesName);
}

Node* layer(Layer which) {
    return childOf(entities(), layerName(which));
}

Node* foreground() {
    return childOf(gameLayer(), foregroundName);
}

Node* hud() {
    return childOf(foreground(), hudName);
}

Vec2 flockPosition() {
    const Node* node = flock();
    return node ? node->getPosition() : Vec2{};
}

Vec2 fromWorld(Vec2 world) {
    const Node* node = entities();
    // Without the node there is no space to convert to, and the world point comes back unchanged.
    return node ? node->convertToNodeSpace(world) : world;
}

} // namespace torvane::stage
