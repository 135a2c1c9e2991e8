#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace torvane {

class RadioButton;

/// Keeps one of its radio buttons selected. It is not their parent, and may be anywhere in the tree.
class RadioGroup : public Node {
public:
    using SelectHandler = std::function<void(int index)>;

    static RadioGroup* create();

    /// The first button added is selected, silently.
    void addButton(RadioButton* button);
    /// Null when there is no such button.
    RadioButton* getButton(int index) const;
    int getButtonCount() const { return static_cast<int>(buttons.size()); }

    /// Hears every change of the selection, by touch or by select().
    void setSelectHandler(SelectHandler handler) { selectHandler = std::move(handler); }
    void select(int index);
    void selectSilently(int index);
    /// -1 while there are no buttons.
    int getSelectedIndex() const { return selectedIndex; }

private:
    std::vector<Ref<RadioButton>> buttons;
    SelectHandler selectHandler;
    int selectedIndex = -1;
};

} // namespace torvane
