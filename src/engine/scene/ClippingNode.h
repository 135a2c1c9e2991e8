#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// Shows its children only inside the content box of a stencil node, which is placed like a child but never drawn.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
    void init(Node* window) { stencil = window; }

    Node* getStencil() const { return stencil; }
    std::vector<Vec2> getClipCorners() const override;

private:
    Ref<Node> stencil;
};

} // namespace torvane
