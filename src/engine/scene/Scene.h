#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// A node as large as the screen. It sits at (0, 0) and scales and turns about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of a screen; see `Director::replaceScene`.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace torvane
