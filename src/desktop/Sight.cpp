/*
 * Finds the widgets a tap could land on by walking the touch listeners of the overlay and then of
 * the running scene, collecting touch-swallowing widgets as covers along the way. A widget is kept
 * only if its centre is on screen, hits the widget itself and hits none of the covers met before
 * it. The walk is repeated on each call, so a result describes only the moment of asking.
 */
#include "desktop/Sight.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace torvane {

Vec2 centreOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

std::vector<Widget*> reachableWidgets() {
    std::vector<Widget*> reachable;
    std::vector<Widget*> covers;
    for (Node* root : {director().getOverlay(), static_cast<Node*>(director().getRunningScene())}) {
        for (Node* node : TouchDispatcher::listeningNodes(root)) {
            auto* widget = dynamic_cast<Widget*>(node);
            if (!widget || !widget->acceptsTouches())
                continue;
            const Vec2 centre = centreOf(*widget);
            const auto isHit = [centre](const Widget* other) { return other->hitTest(centre); };
            if (Rect({}, visibleSize()).contains(centre) && isHit(widget) && std::ranges::none_of(covers, isHit))
                reachable.push_back(widget);
            // This comes after the widget's own test, so that it does not count as its own cover.
            // A widget that is itself covered or off screen still joins the covers.
            if (widget->getTouchListeners().front()->swallows)
                covers.push_back(widget);
        }
    }
    return reachable;
}

bool isReachable(const Widget* widget) {
    return widget && widget->acceptsTouches() && std::ranges::count(reachableWidgets(), widget) > 0;
}

} // namespace torvane
