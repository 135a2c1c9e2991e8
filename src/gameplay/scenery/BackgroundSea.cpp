// The sea's scenery: water in perspective under the sky, a smoking volcano on the horizon and rocks drifting by.

#include "gameplay/scenery/Background.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "gameplay/scenery/Scrolling.h"
#include "objects/Frames.h"
#include "objects/Stage.h"
#include "ui_kit/VolcanoSmoke.h"

#include <cmath>

namespace torvane {
namespace {

constexpr const char* seaName = "sea";
constexpr const char* volcanoName = "volcanoNode";
constexpr const char* rocksName = "rockNode";

constexpr float seaSpeed = 10;
/// The sea's stretch with the flock at mid-screen, and what each pixel of climbing adds to it.
constexpr float seaScaleY = 1.25f;
constexpr float seaParallax = 0.0005f;
constexpr float horizonParallax = 0.02f;

constexpr int waveCount = 4;
// Comes to 1.2 seconds. It is tied to the speed so that a faster sea sweeps its waves faster, in
// step with the rocks.
constexpr float wavePeriod = 12 / seaSpeed;
constexpr float waveSkew = 45;

// Measured from the volcano node's origin, the lower left corner of its pictures.
constexpr Vec2 crater{570, 280};
constexpr float smokeScale = 22;
constexpr float smokeHeadStart = 50;

constexpr float rockIntervalMin = 1;
constexpr float rockIntervalMax = 3;

/// Shearing about the horizon moves the near water fast and the far water hardly at all.
Sprite* createWave(int index) {
    Sprite* wave = Sprite::create(formatName("seaR03-%d.png", index + 1));
    wave->setScale(2);
    wave->setAnchorPoint(0.5f, 1);
    wave->setSkew({-waveSkew, 0});
    wave->setOpacity(0);
    // A sweep lasts two periods and the waves start one period apart, so at a steady pace one pair
    // fades in while the other fades out, and the water never seems to stop. The skew jumps back
    // at the end of the fade-out, when the wave cannot be seen.
    wave->runAction(after(static_cast<float>(index) * wavePeriod, [wave] {
        const auto sweep =
            parallel(skewTo(2 * wavePeriod, waveSkew, 0), sequence(fadeIn(wavePeriod), fadeOut(wavePeriod)));
        runAtScrollSpeed(*wave, forever(sequence(sweep, call([wave] { wave->setSkew({-waveSkew, 0}); }))));
    }));
    return wave;
}

// Changes the size and not the scale, keeping the proportions: for a stage 2048 wide, a picture of
// 1024 by 256 becomes 2048 by 512.
Sprite* createScreenWide(std::string_view picture) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setAnchorPoint(0, 0);
    sprite->setContentSize(sprite->getContentSize() * (stage::width / sprite->getContentSize().width));
    return sprite;
}

} // namespace

// The two resting heights come first, because addSea and addVolcano place their nodes by them and
// update works out every later height from them. The calls then go from back to front.
void Background::addSeaLayers() {
    seaY = visibleSize().height / 2 - 20;
    volcanoY = seaY - 22;
    addSky();
    addSea();
    addVolcano();
    addRocks();
}

void Background::addSky() {
    // The extra tenth leaves a margin of 5 percent of the screen on each side.
    addChild(Sprite::create("sky.png", visibleSize().center()))->setContentSize(visibleSize() * 1.1f);
}

void Background::addSea() {
    Node* sea = addChild(Node::create(), seaName);
    // The node's origin lies on the horizon and the water hangs from it by its top edge, so update
    // can stretch the sea without pulling the horizon along.
    sea->setPosition(visibleSize().width / 2, seaY);
    sea->setScale(2, seaScaleY);
    Sprite* water = sea->addChild(Sprite::create("seaBase.png"));
    water->setContentSize({2048, 1024});
    water->setAnchorPoint(0.5f, 1);
    for (int index = 0; index < waveCount; ++index)
        sea->addChild(createWave(index));
}

void Background::addVolcano() {
    Node* volcano = addChild(Node::create(), volcanoName);
    volcano->setPositionY(volcanoY);
    volcano->addChild(createScreenWide("sea_volcano_back.png"), "volcano");
    ParticleSystem* smoke = createVolcanoParticle();
    smoke->setScale(smokeScale);
    smoke->setPosition(crater);
    smoke->prewarm(smokeHeadStart);
    // Goes between the two pictures, so that the smoke rises from behind the crater's front rim.
    volcano->addChild(smoke);
    volcano->addChild(createScreenWide("sea_volcano_front.png"));
}

ParticleSystem* Background::createVolcanoParticle() {
    // The two colours differ only in their last part, the opacity, so the smoke thins out without
    // changing its shade.
    ParticleSettings smoke = volcanoSmokeSettings({1.5f, 0.5f}, {0.35f, 0.35f, 0.35f, 1}, {0.35f, 0.35f, 0.35f, 0});
    smoke.space = ParticleSpace::grouped;
    return ParticleSystem::create("smoke_white_sea_volcano.png", smoke);
}

void Background::addRocks() {
    addChild(Node::create(), rocksName);
    runAction(spawnEvery(rockInterval, [this] {
        rockInterval = randomFloat(rockIntervalMin, rockIntervalMax);
        const std::string picture = formatName("rock_%d.png", randomInt(1, 3));
        const float horizon = getChildByName(seaName)->getPositionY();
        // Keeps the rock at least a tenth of the way below the horizon, since at the horizon
        // itself its size and speed would be zero.
        addRock(0, std::trunc(horizon - randomFloat(horizon / 10, horizon)), picture, true);
    }));
}

// Everything follows from how far below the horizon the rock stands. With the horizon at 500 and y
// = 125, nearness is 0.75: the scale is 1.5 before the random stretch, the speed three quarters of
// the full one, and the order 375, which draws the rock over those farther away.
void Background::addRock(float x, float y, std::string_view frameName, bool entering) {
    const float horizon = getChildByName(seaName)->getPositionY();
    const float nearness = 1 - y / horizon;
    Sprite* rock = getChildByName(rocksName)->addChild(Sprite::create(frameName), static_cast<int>(horizon - y));
    rock->setAnchorPoint(0.5f, 0);
    rock->setScaleX(2 * nearness * randomFloat(0.75f, 1.5f));
    rock->setScaleY(2 * nearness * randomFloat(0.75f, 1.5f));
    rock->setPosition(entering ? enteringX(*rock) : x, y);
    driftOnSurface(rock, seaSpeed * screenFactor() * nearness, nearness, seaParallax);
}

// Sceneries without a node of the sea's name leave at once. The check on findPlayer has to stay
// ahead of the use of player below.
void Background::update(float) {
    Node* sea = getChildByName(seaName);
    if (!sea || !findPlayer())
        return;
    const float belowMiddle = visibleSize().height / 2 - player->getPositionY();
    // With the flock 200 above the middle, the stretch grows from 1.25 to 1.35 and the horizon
    // sinks by 4. The volcano gets the same shift, so it stays on the horizon.
    sea->setScaleY(seaScaleY - seaParallax * belowMiddle);
    sea->setPositionY(seaY + horizonParallax * belowMiddle);
    getChildByName(volcanoName)->setPositionY(volcanoY + horizonParallax * belowMiddle);
}

} // namespace torvane
