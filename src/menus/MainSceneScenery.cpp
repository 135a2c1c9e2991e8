// The map's picture: the islands, and the smoke, mist, clouds and shooting stars around them.

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "menus/MainScene.h"
#include "ui_kit/VolcanoSmoke.h"

namespace torvane {
namespace {

constexpr float designWidth = 2048;

constexpr std::string_view volcanoBone = "volcanoMuzzle";
constexpr std::string_view seaMistBone = "level2_mist_bone";
constexpr std::string_view underSeaMistBone = "level3_mist_bone";
/// From the volcano's bone.
constexpr Vec2 firstSmokeOffset{0, -40};
// Takes over from firstSmokeOffset with the first placeScenery, and holds for every frame after
// that.
constexpr Vec2 smokeOffset{5, -40};
constexpr Vec2 craterRimOffset{2, -10};

constexpr ColorF smokeGray{0.5f, 0.5f, 0.5f, 1};
// The same white without alpha, so that mist ending in it thins out and does not change its hue.
constexpr ColorF clearWhite{1, 1, 1, 0};
/// Twice a particle's life and more, so that the map opens with both in full flow.
constexpr float smokeWarmUp = 50;
constexpr float mistWarmUp = 10;

} // namespace

void MainScene::addWorld() {
    const Vec2 center = visibleSize().center();
    addChild(Sprite::create("map_background.png", center));
    volcanoBack = addChild(Sprite::create("volcano_back.png"), "volcanoBack");
    volcanoSmoke = addChild(createVolcanoParticle(), "volcanoParticle");
    volcanoSmoke->setScale(12);

    // The skeleton is drawn for a width of 2048, so a screen 1024 wide shows it at half size.
    uiMap = addChild(SkeletonNode::create("ui_map", visibleSize().width / designWidth), "uiMap");
    uiMap->setPosition(center);
    // The default skin is lettered in Arabic.
    if (game().getLanguage() != e_arabic)
        uiMap->setSkin(game().getLanguage() == e_english ? "english" : "persian");

    // The volcano's parts were added before the skeleton, but can be placed only now that it has
    // its own position and scale.
    const Vec2 crater = uiMap->boneToWorld(volcanoBone);
    volcanoBack->setPosition(crater + craterRimOffset);
    volcanoSmoke->setPosition(crater + firstSmokeOffset);
    volcanoSmoke->prewarm(smokeWarmUp);
}

// Must run after initZoneButtons. Zones are animated on the tracks that bear their numbers, and
// getTrackCount gives the first track beyond those; run earlier, the waves would take a zone's
// track.
void MainScene::animateWorld() {
    uiMap->play(uiMap->getTrackCount(), "waves", PlayMode::loop);
    runShootingStarAnimation("shooting_star", 9);
    runShootingStarAnimation("shooting_star2", 13);
    uiMap->play(uiMap->getTrackCount(), "tree_hover", PlayMode::loop);
}

// The repeating action keeps the view, not a copy of the text, so the name must live as long as
// the map. The callers pass literals.
void MainScene::runShootingStarAnimation(std::string_view animation, float interval) {
    // Each star keeps to one track, or the tracks would pile up for as long as the map is open.
    const auto shoot = [this, animation, track = uiMap->getTrackCount()] { uiMap->play(track, animation); };
    // The first star flies at once, which also occupies its track before the next animation asks
    // for a free one. With intervals of 9 and 13 seconds, both stars fly together at the start and
    // again after 117 seconds.
    shoot();
    runAction(forever(after(interval, shoot)));
}

void MainScene::addMist() {
    const auto addMistAt = [this](std::string_view bone, float size, std::string_view mistName) {
        ParticleSystem* mist = addChild(createBaseMistParticle(), mistName);
        mist->setScale(size);
        mist->setPosition(uiMap->boneToWorld(bone));
        // Read once here. Later frames follow the bone's position but not its rotation.
        mist->setRotation(-uiMap->getBone(bone).getRotation());
        mist->prewarm(mistWarmUp);
        return mist;
    };
    // Has to be set before the gusts are built, because their tween reads the mist's rate at that
    // moment. The rate sinks from 20 to 0 within 2 seconds and then rests for 5, so a gust comes
    // every 7 seconds.
    seaMist = addMistAt(seaMistBone, 1.2f, "zone2MistParticle");
    underSeaMist = addMistAt(underSeaMistBone, 1.7f, "zone3MistParticle");

    // The sea's spray comes in gusts.
    runAction(forever(sequence(
        call([this] { seaMist->prewarm(mistWarmUp); }),
        tween(2, seaMist->settings.rate, 0, [this](float rate) { seaMist->settings.rate = rate; }), delay(5))));
}

void MainScene::addClouds() {
    Node* clouds = addChild(Node::create());
    for (const float x : {0.0f, -designWidth})
        clouds->addChild(Sprite::create("clouds_seamless.png", {x, -visibleSize().height / 6}))->setAnchorPoint(0, 0);
    // The two pictures lie side by side, one of them left of the screen. After moving right by
    // 2048, the left one stands where the right one began, so the jump back to 0 goes unseen,
    // provided that the picture is 2048 wide and its edges match.
    clouds->runAction(forever(sequence(moveTo(40, {designWidth, 0}), place({0, 0}))));
}

// Runs every frame, because the bones move with the skeleton's animations and these nodes are not
// attached to them. It needs addWorld and addMist to have set all four.
void MainScene::placeScenery() {
    const Vec2 crater = uiMap->boneToWorld(volcanoBone);
    volcanoSmoke->setPosition(crater + smokeOffset);
    volcanoBack->setPosition(crater + craterRimOffset);
    seaMist->setPosition(uiMap->boneToWorld(seaMistBone));
    underSeaMist->setPosition(uiMap->boneToWorld(underSeaMistBone));
}

// The pairs do not follow the names: the undersea zone sets the volcano's smoke, and the memory
// zone the undersea mist. Zones not listed change nothing.
void MainScene::brightenWeatherOf(int zone) {
    if (zone == e_seaZone) {
        seaMist->settings.startColor = opaqueWhite;
        seaMist->settings.endColor = clearWhite;
    } else if (zone == e_underSeaZone) {
        volcanoSmoke->settings.startColor = smokeGray;
    } else if (zone == e_memoryZone) {
        underSeaMist->settings.startColor = {1, 1, 1, 0.4f};
        underSeaMist->settings.endColor = clearWhite;
    }
}

ParticleSystem* MainScene::createVolcanoParticle() {
    return ParticleSystem::create("smoke.png", volcanoSmokeSettings({2, 1}, smokeGray, {0.85f, 0.85f, 0.85f, 0}));
}

ParticleSystem* MainScene::createBaseMistParticle() {
    // A rate of 20 a second and a life of 5 seconds keep about 100 particles alive, which is just
    // the total allowed. Raising either one alone would run into that limit.
    return ParticleSystem::create("smoke_white_waterfall.png", {.total = 100,
                                                                .duration = ParticleSettings::endless,
                                                                .rate = 20,
                                                                .life = 5,
                                                                .angle = {60, 10},
                                                                .speed = {0.5f, 0.1f},
                                                                .tangentialAcceleration = 0.5f,
                                                                .positionVariance = {50, 5},
                                                                .startSize = {0, 20},
                                                                .endSize = 50,
                                                                .startColor = {1, 1, 1, 0.6f},
                                                                .endColor = clearWhite,
                                                                .startSpin = {0, 90},
                                                                .endSpin = {0, 60},
                                                                .space = ParticleSpace::grouped});
}

} // namespace torvane
