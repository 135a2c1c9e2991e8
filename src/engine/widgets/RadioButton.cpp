#include "engine/widgets/RadioButton.h"

#include "engine/widgets/RadioGroup.h"

namespace torvane {

RadioButton* RadioButton::create(Size size) {
    return make<RadioButton>(size);
}

void RadioButton::init(Size size) {
    setContentSize(size);
    setTouchEnabled(true);
}

bool RadioButton::isSelected() const {
    return group && group->getSelectedIndex() == indexInGroup;
}

void RadioButton::handlePress(Press press, const Touch& touch) {
    // One that was disabled under the finger is no longer a choice; its own handler disabling it is another matter.
    const bool chosen = press == Press::ended && isEnabled();
    Widget::handlePress(press, touch);
    if (chosen && group)
        group->select(indexInGroup);
}

} // namespace torvane
