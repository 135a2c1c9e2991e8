#pragma once

#include "engine/scene/Node.h"

class b2World;

namespace torvane {

/// Outlines the shapes, joints, bounds and centres of a physics world. Add it to a scene to check hit boxes by eye.
class B2DebugDrawLayer : public Node {
public:
    static B2DebugDrawLayer* create(b2World& world) { return make<B2DebugDrawLayer>(world); }
    void init(b2World& shown) { world = &shown; }

    void draw(const Canvas& canvas) const override;

private:
    b2World* world = nullptr;
};

} // namespace torvane
