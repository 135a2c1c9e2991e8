/*
 * Builds animation frames from a numbered picture name and plays them once. The frame list holds
 * at least one entry, which the sprite relies on when it takes its first picture from the front.
 */
#include "objects/Frames.h"

#include "engine/actions/Actions.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"

#include <fmt/printf.h>

namespace torvane {

std::string formatName(std::string_view pattern, int number) {
    return fmt::sprintf(pattern, number);
}

std::vector<const SpriteFrame*> collectFrames(std::string_view pattern) {
    std::vector<const SpriteFrame*> frames;
    // A pattern without a number gives the same name for 0 and 1. Counting on it would find one
    // frame for ever, so the loop is skipped.
    const bool isSeries = formatName(pattern, 0) != formatName(pattern, 1);
    for (int index = 0; isSeries; ++index) {
        // A miss at 0 is forgiven: with frames 1, 2 and 4, the list gets 1 and 2, and the miss at
        // 3 ends it.
        if (const SpriteFrame* frame = pictures::findFrame(formatName(pattern, index)))
            frames.push_back(frame);
        else if (index > 0)
            break;
    }
    if (frames.empty())
        frames.push_back(&pictures::get(formatName(pattern, 0)));
    return frames;
}

Sprite* createOneShot(const std::vector<const SpriteFrame*>& frames, float frameDelay, Vec2 where) {
    Sprite* sprite = Sprite::create(*frames.front());
    sprite->setPosition(where);
    sprite->runAction(sequence(animate(frames, frameDelay), removeSelf()));
    return sprite;
}

} // namespace torvane
