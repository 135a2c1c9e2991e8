/*
 * Builds the clipped window of a panel and switches its arrows.
 */
#include "shop/ShopPanels.h"

#include "engine/scene/ClippingNode.h"
#include "engine/widgets/Button.h"

namespace torvane::panels {

Node* addWindow(Node& panel, Rect window) {
    Node* stencil = Node::create();
    stencil->setContentSize(window.size());
    Node* clip = panel.addChild(ClippingNode::create(stencil), "window");
    clip->setPosition(window.origin());
    // The clip stays where it is; callers move this inner node to bring other pages into the
    // window.
    return clip->addChild(Node::create());
}

void showArrow(Button& arrow, bool shown) {
    arrow.setVisible(shown);
    arrow.setTouchEnabled(shown);
}

} // namespace torvane::panels
