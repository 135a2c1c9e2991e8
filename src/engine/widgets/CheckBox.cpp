/*
 * Keeps a selected flag that a completed press flips, and draws the cross over the background
 * while it is set. Drawing uses both frames unchecked, so init has to come first.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"

namespace torvane {

CheckBox* CheckBox::create(std::string_view background, std::string_view cross) {
    return make<CheckBox>(background, cross);
}

void CheckBox::init(std::string_view background, std::string_view cross) {
    backgroundFrame = &pictures::get(background);
    crossFrame = &pictures::get(cross);
    setContentSize(backgroundFrame->size);
    setTouchEnabled(true);
}

void CheckBox::handlePress(Press press, const Touch& touch) {
    // A cancelled press leaves the selection alone.
    if (press == Press::ended)
        selected = !selected;
    Widget::handlePress(press, touch);
}

void CheckBox::draw(const Canvas& canvas) const {
    const Canvas shaded = canvas.tinted(pressShade());
    shaded.drawPicture(*backgroundFrame, {{}, getContentSize()});
    // The cross keeps its own size: 30 wide on a box of 40, it starts at 5.
    if (selected)
        shaded.drawPicture(*crossFrame, {getContentSize().center() - crossFrame->size.center(), crossFrame->size});
}

} // namespace torvane
