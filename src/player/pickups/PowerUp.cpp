/*
 * Turns a power-up code into a tag, a picture and endless motions.
 */
#include "player/pickups/PowerUp.h"

#include "engine/actions/Actions.h"

namespace torvane {

const char* PowerUp::pictureOf(PowerUpCode code) {
    switch (code) {
    case PowerUpCode::e_doubleCoin:
        return "double.png";
    case PowerUpCode::e_superTookan:
        return "super_tookan.png";
    case PowerUpCode::e_magnet:
        return "magnet.png";
    case PowerUpCode::e_invulnerable:
        return "shieldPU.png";
    case PowerUpCode::e_slowMotion:
        return "slowmotionPU.png";
    }
    // A value outside the codes above ends up here.
    return "";
}

void PowerUp::init(PowerUpCode code) {
    // The tag comes first, since `appear` takes on the look and `initAnimation` reads the code
    // from the tag.
    setTag(static_cast<int>(code));
    appear();
}

void PowerUp::initAnimation() {
    const auto code = static_cast<PowerUpCode>(getTag());
    setPicture(pictureOf(code));
    runAction(forever(sequence(easeSineOut(scaleTo(0.4f, 1.2f)), easeSineIn(scaleTo(0.2f, 1)))));
    if (code == PowerUpCode::e_magnet) {
        // Starting at -30, it swings to 30 and back.
        setRotation(-30);
        runAction(forever(sequence(easeSineInOut(rotateBy(0.5f, 60)), easeSineInOut(rotateBy(0.5f, -60)))));
    }
}

} // namespace torvane
