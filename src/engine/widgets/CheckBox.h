#pragma once

#include "engine/widgets/Widget.h"

#include <string_view>

namespace torvane {

/// A picture that toggles when it is released, and wears a cross while it is selected.
class CheckBox : public Widget {
public:
    static CheckBox* create(std::string_view background, std::string_view cross);
    void init(std::string_view background, std::string_view cross);

    void setSelected(bool on) { selected = on; }
    /// Inside the touch handler of a release it has already toggled.
    bool isSelected() const { return selected; }
};

} // namespace torvane
