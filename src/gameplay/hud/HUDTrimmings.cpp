// Trimmings that no level asks for at present.

#include "gameplay/hud/HUD.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "objects/Frames.h"
#include "player/Player.h"

namespace torvane {
namespace {

constexpr int slidesPerDrop = 50;

void scatterDrop(Node& drop, float smallestScale, float largestScale) {
    drop.setScale(randomFloat(smallestScale, largestScale));
    drop.setPositionX(randomFloat(204.8f, 1843.2f));
    drop.setPositionY(randomFloat(384, 1152));
}

} // namespace

void HUD::addMultipleRainDropsOnGlass(int count) {
    for (int made = 0; made < count; ++made) {
        Sprite* drop = addChild(Sprite::create("rainDropGlass.png"));
        drop->setOpacity(0);
        scatterDrop(*drop, 0.4f, 0.8f);
        // The drop slides for two seconds and fades during the second of them.
        const auto slide = parallel(easeSineOut(moveBy(2, {0, -200})), sequence(delay(1), fadeOut(1)));
        // This runs while the drop is invisible, so its jump to a new place is not seen.
        const auto moveOn = callWith([](Node& self) { scatterDrop(self, 0.2f, 1); });
        // The random wait is drawn once, when the action is built, so each drop keeps its own
        // rhythm of about 4 to 7 seconds a round. After its last round it stays on as an invisible
        // child.
        drop->runAction(repeat(sequence(delay(randomFloat(2, 5)), fadeIn(0.001f), slide, moveOn), slidesPerDrop));
    }
}

void HUD::addTimer() {
    // The atlas is loaded before the frames are collected, as digits.front() needs at least one.
    pictures::loadAtlas("timer.plist");
    const auto digits = collectFrames("time%d.png");
    for (const auto& [x, secondsPerDigit] : {std::pair{1374.0f, 1.0f}, {1314.0f, 30.0f}}) {
        Sprite* digit = addChild(Sprite::create(*digits.front()));
        digit->setPosition(x, 952);
        digit->setScale(0.6f);
        digit->setColor(colors::black);
        digit->runAction(forever(animate(digits, secondsPerDigit)));
    }
}

ParticleSystem* HUD::createPoofParticle() {
    ParticleSystem* poof = Player::createPoofParticle();
    // The effect is the player's own, with only its rate changed.
    poof->settings.rate = 10;
    return poof;
}

} // namespace torvane
