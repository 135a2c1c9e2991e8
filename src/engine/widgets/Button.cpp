/*
 * Draws one of up to three pictures according to the button's state, with an optional title label
 * on top as a child. The setters store frame pointers that draw chooses from afresh each time, so
 * a change of state needs no further call.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"
#include "engine/text/Label.h"

namespace torvane {

namespace {

const SpriteFrame* frameOrNone(std::string_view name) {
    // Only the frame's address is kept, so the frame must outlive its use here.
    return name.empty() ? nullptr : &pictures::get(name);
}

} // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return make<Button>(normal, pressed, disabled);
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setNormalPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setNormalPicture(std::string_view name) {
    normalFrame = frameOrNone(name);
    // The normal picture alone sets the size; the others are drawn into the same box. Clearing it
    // leaves the last size.
    if (normalFrame)
        setContentSize(normalFrame->size);
}

void Button::setPressedPicture(std::string_view name) {
    pressedFrame = frameOrNone(name);
}

void Button::setDisabledPicture(std::string_view name) {
    disabledFrame = frameOrNone(name);
}

void Button::setTitleLabel(Label* label) {
    if (label == titleLabel)
        return;
    if (titleLabel)
        titleLabel->removeFromParent();
    titleLabel = label;
    // The centre is taken now, so a later change of size does not move the title.
    if (label)
        addChild(label)->setPosition(getContentSize().center());
}

void Button::draw(const Canvas& canvas) const {
    const Rect box{{}, getContentSize()};
    // A disabled button without its own picture falls through to the ones below. Only the normal
    // picture is shaded for a press.
    if (!isEnabled() && disabledFrame)
        canvas.drawPicture(*disabledFrame, box);
    else if (isHeldDown() && pressedFrame)
        canvas.drawPicture(*pressedFrame, box);
    else if (normalFrame)
        canvas.tinted(pressShade()).drawPicture(*normalFrame, box);
}

} // namespace torvane
