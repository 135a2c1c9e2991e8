/*
 * Builds a chick from a resting picture, one of its own kind and an eye, and keeps it alive with
 * loops whose last step calls the method that started them. Each round draws new random lengths,
 * so that chicks side by side fall out of step.
 */
#include "story/IntroChick.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "objects/Stage.h"
#include "story/IntroScene.h"

namespace torvane {
namespace {

constexpr Vec2 eyePosition{25, 285};
constexpr float highestClimb = 150;

/// One of the fractions from least / parts up to the whole.
float randomShare(int least, int parts) {
    return static_cast<float>(randomInt(least, parts)) / static_cast<float>(parts);
}

void boing() {
    // In any scene but the intro the cast gives null, and the chick pops up silently.
    const auto* intro = dynamic_cast<const IntroScene*>(stage::gameLayer());
    if (intro && intro->isChickSoundEnabled())
        playSound("boing");
}

} // namespace

void IntroChick::init(std::string_view kind, bool pops) {
    for (const std::string_view layer : {std::string_view("rest"), kind})
        addChild(Sprite::create("chick_body_" + std::string(layer) + ".png"))->setAnchorPoint(0.5f, 0);
    addChild(Sprite::create("chick_eye.png", eyePosition), "eye");

    // The size is 0.9, 1 or 1.1, and a coin toss mirrors the chick.
    const float size = 1 + static_cast<float>(randomInt(-1, 1)) / 10;
    setScale(randomInt(0, 1) == 0 ? size : -size, size);
    if (pops)
        popUpAndDown();
    blink();
}

void IntroChick::popUpAndDown() {
    // A wait of 1 to 5 seconds, then a climb of 75 to 150.
    const float wait = popInterval * randomShare(1, 5);
    const float climb = highestClimb * randomShare(5, 10);
    const auto turnAbout = [this] { setScaleX(-getScaleX()); };
    // Two turns and an equal climb and descent bring the chick back as it was, so rounds do not
    // drift.
    runAction(sequence(after(wait, boing), easeElasticOut(moveBy(1, {0, climb})), after(1, turnAbout),
                       after(1, turnAbout), delay(1), easeSineInOut(moveBy(2, {0, -climb})),
                       call([this] { popUpAndDown(); })));
}

void IntroChick::blink() {
    getChildByName("eye")->runAction(sequence(delay(blinkInterval * randomShare(5, 10)), scaleTo(0.02f, 1, 0),
                                              easeSineOut(scaleTo(0.1f, 1, 1)), call([this] { blink(); })));
}

} // namespace torvane
