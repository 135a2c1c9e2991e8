#include "shop/ShopPanels.h"

#include "core/Game.h"
#include "engine/scene/ClippingNode.h"
#include "engine/widgets/Button.h"
#include "menus/Panels.h"

namespace torvane::panels {

void addBoardWithTitle(Node& panel, std::string_view textKey, ByLanguage<float> fontSize) {
    const Size board = addBoard(panel);
    panel.addChild(localizedLabel(game().getText(textKey), fontSize, colors::panelTitle, titlePosition(board)))
        ->setScale(1.3f);
}

Node* addWindow(Node& panel, Rect window) {
    Node* stencil = Node::create();
    stencil->setContentSize(window.size());
    Node* clip = panel.addChild(ClippingNode::create(stencil), "window");
    clip->setPosition(window.origin());
    return clip->addChild(Node::create());
}

void showArrow(Button& arrow, bool shown) {
    arrow.setVisible(shown);
    arrow.setTouchEnabled(shown);
}

} // namespace torvane::panels
