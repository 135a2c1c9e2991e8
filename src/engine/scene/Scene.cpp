/*
 * Gives a layer the visible size once, when it is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace torvane {

Layer::Layer() {
    positionIgnoresAnchor = true;
    setAnchorPoint(0.5f, 0.5f);
    Node::setContentSize(visibleSize());
}

} // namespace torvane
