/*
 * Builds a veil and a board, then waits for one of two endings, both told through endHandler: a
 * tap on the close button gives false, and a countdown that runs out gives true. The countdown is
 * driven by drawn frames, each of which passes through showFrame.
 */
#include "desktop/services/HouseVideoCard.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace torvane {

namespace {

constexpr Color veilColor{29, 21, 48};
/// The countdown and the close button sit on the board's upper corners.
constexpr Vec2 corner{730, 450};
/// A screen lower than this shrinks the board.
constexpr float fullHeight = 1152;
constexpr float countdownPop = 0.25f;
constexpr float countdownPopSeconds = 0.2f;

std::string countdownPicture(int secondsLeft) {
    return fmt::format("house_video_count_{}.png", secondsLeft);
}

} // namespace

void HouseVideoCard::init(EndHandler onEnd) {
    endHandler = std::move(onEnd);
    addPictures();

    listen(events::frameDrawn, [this] { showFrame(); });
    const auto closeIfOnButton = [this](const Touch& touch) {
        // The touch must both start and end on the button, so a finger that slides onto it or off
        // it closes nothing.
        if (closeButton->containsWorldPoint(touch.startLocation) && closeButton->containsWorldPoint(touch.location))
            endHandler(false);
    };
    listenToTouches({.ended = closeIfOnButton, .swallows = true, .order = TouchOrder::first});
}

void HouseVideoCard::addPictures() {
    const Size screen = visibleSize();
    const Vec2 centre{screen.width / 2, screen.height / 2};

    Sprite* veil = addChild(Sprite::create(pictures::white()));
    veil->setContentSize(screen);
    veil->setPosition(centre);
    veil->setColor(veilColor);

    Node* board = addChild(Node::create(), "board");
    board->setPosition(centre);
    // A screen 864 high gives 864 / 1152 = 0.75, and one of 1152 or more keeps the board at full
    // size.
    board->setScale(std::min(1.0f, screen.height / fullHeight));
    board->addChild(Sprite::create("house_video_card" + game().languageSuffix + ".png"));
    countdown = board->addChild(Sprite::create(countdownPicture(seconds), {-corner.x, corner.y}));
    closeButton = board->addChild(Sprite::create("house_video_close.png", corner), "closeButton");
}

void HouseVideoCard::showFrame() {
    // Multiplying the frame count, instead of adding up intervals, keeps rounding errors from
    // piling up.
    const float elapsed = static_cast<float>(++framesShown) * director().getFrameInterval();
    const int wholeSeconds = static_cast<int>(elapsed);
    if (wholeSeconds >= seconds) {
        endHandler(true);
        // The handler takes the card off the screen, so nothing here may touch the pictures after
        // it.
        return;
    }
    countdown->setPicture(countdownPicture(seconds - wholeSeconds));
    // The number pops at each whole second and settles within countdownPopSeconds. At 2.1 seconds
    // the picture is 5 - 2 = 3 and the scale is 1 + 0.25 * (1 - 0.1 / 0.2) = 1.125; from 2.2 until
    // 3 it stays at 1.
    countdown->setScale(1 + countdownPop * std::max(0.0f, 1 - (elapsed - wholeSeconds) / countdownPopSeconds));
}

} // namespace torvane
