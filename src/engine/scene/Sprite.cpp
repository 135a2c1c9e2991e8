/*
 * Draws one frame stretched over the content box, so a size set after the frame resizes the
 * picture.
 */
#include "engine/scene/Sprite.h"

namespace torvane {

Sprite* Sprite::create(std::string_view picture, Vec2 position) {
    Sprite* sprite = create(picture);
    sprite->setPosition(position);
    return sprite;
}

void Sprite::setFrame(const SpriteFrame& shown) {
    // Only the address is kept, so the frame must outlive its use here.
    frame = &shown;
    setContentSize(shown.size);
}

void Sprite::draw(const Canvas& canvas) const {
    if (frame)
        canvas.blended(blend).drawPicture(*frame, {{}, getContentSize()});
}

} // namespace torvane
