#pragma once

#include "engine/widgets/Widget.h"

#include <string_view>

namespace torvane {

struct SpriteFrame;

/// A picture that toggles when it is released, and wears a cross while it is selected.
class CheckBox : public Widget {
public:
    static CheckBox* create(std::string_view background, std::string_view cross);
    void init(std::string_view background, std::string_view cross);

    void setSelected(bool on) { selected = on; }
    /// Inside the touch handler of a release it has already toggled.
    bool isSelected() const { return selected; }

    void draw(const Canvas& canvas) const override;

private:
    void handlePress(Press press, const Touch& touch) override;
    bool answersPresses() const override { return true; }

    const SpriteFrame* backgroundFrame = nullptr;
    const SpriteFrame* crossFrame = nullptr;
    bool selected = false;
};

} // namespace torvane
