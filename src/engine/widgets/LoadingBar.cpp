/*
 * Draws a picture through a window whose width follows the percentage held by Progress. Since draw
 * reads that value each time, changing the percentage is enough to move the bar.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"

#include <array>

namespace torvane {

LoadingBar* LoadingBar::create(std::string_view picture, float initialPercent) {
    return make<LoadingBar>(picture, initialPercent);
}

LoadingBar::LoadingBar() : Progress(100) {
    // A bar's frame is its child, and should not take on the colour of the filling.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

void LoadingBar::init(std::string_view picture, float initialPercent) {
    setPicture(picture);
    setPercent(initialPercent);
}

void LoadingBar::setPicture(std::string_view name) {
    frame = &pictures::get(name);
    setContentSize(frame->size);
}

void LoadingBar::draw(const Canvas& canvas) const {
    const Size size = getContentSize();
    // At 25 percent a bar 200 wide shows its first 50.
    const float right = size.width * getPercent() / 100;
    const std::array<Vec2, 4> window{{{0, 0}, {right, 0}, {right, size.height}, {0, size.height}}};
    // The box stays at full size and only the window narrows, so the picture is cut off and not
    // squeezed.
    if (frame && right > 0)
        canvas.drawPicture(*frame, {{}, size}, window);
}

} // namespace torvane
