#pragma once

#include "engine/widgets/Widget.h"

#include <string_view>

namespace torvane {

class Label;
struct SpriteFrame;

/// A picture that can be pressed, and has that picture's size. It swallows touches even with no handler or opacity.
class Button : public Widget {
public:
    /// Pictures are cached frames, else files. A state with no picture shows the normal one.
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    Button();
    void init(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    void setNormalPicture(std::string_view name);
    void setPressedPicture(std::string_view name);
    void setDisabledPicture(std::string_view name);

    /// Adds the label as a child at the centre, in place of the title before.
    void setTitleLabel(Label* label);
    Label* getTitleLabel() const { return titleLabel; }

    void draw(const Canvas& canvas) const override;

private:
    const SpriteFrame* normalFrame = nullptr;
    const SpriteFrame* pressedFrame = nullptr;
    const SpriteFrame* disabledFrame = nullptr;
    WeakRef<Label> titleLabel;
};

} // namespace torvane
