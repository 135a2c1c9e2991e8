/*
 * Recomputes the children's places from their current sizes in every update, so a resized or
 * removed widget closes up the row without a notice.
 */
#include "engine/widgets/HorizontalLayout.h"

namespace torvane {

HorizontalLayout* HorizontalLayout::create() {
    return make<HorizontalLayout>();
}

void HorizontalLayout::init() {
    setAnchorPoint(0, 0);
    scheduleUpdate();
}

void HorizontalLayout::arrange() {
    float left = 0;
    for (Node* child : getChildren()) {
        // Other nodes keep their places and take no room.
        if (!dynamic_cast<Widget*>(child))
            continue;
        const Size size = child->getContentSize();
        const Vec2 pivot = child->getAnchorPoint();
        // In a layout 100 high, a child 40 high with its pivot at 0.5 goes to 80, so its top is at
        // 100.
        child->setPosition(left + pivot.x * size.width, getContentSize().height - (1 - pivot.y) * size.height);
        left += size.width;
    }
}

void HorizontalLayout::onEnter() {
    scheduleUpdate(); // A removal with cleanup has ended it.
    arrange();
}

} // namespace torvane
