/*
 * Tracks the choice as an index into the buttons, which hold their own index and ask the group
 * whether they are selected.
 */
#include "engine/widgets/RadioGroup.h"

#include "engine/widgets/RadioButton.h"

namespace torvane {

RadioGroup* RadioGroup::create() {
    return make<RadioGroup>();
}

void RadioGroup::addButton(RadioButton* button) {
    button->group = this;
    button->indexInGroup = getButtonCount();
    buttons.emplace_back(button);
    if (selectedIndex < 0)
        selectSilently(0);
}

RadioButton* RadioGroup::getButton(int index) const {
    return index >= 0 && index < getButtonCount() ? buttons[index].get() : nullptr;
}

void RadioGroup::select(int index) {
    if (index == selectedIndex || !getButton(index))
        return;
    selectedIndex = index;
    // The index is already stored when the handler runs, and the copy lets the handler replace
    // itself safely while running.
    if (const SelectHandler handler = selectHandler)
        handler(index);
}

void RadioGroup::selectSilently(int index) {
    if (getButton(index))
        selectedIndex = index;
}

} // namespace torvane
