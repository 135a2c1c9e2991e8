/*
 * Draws the board from the star record of the current level. init() places the stars held at that
 * moment, so the board has to exist before a win is recorded; addNewStarAction() has to come
 * after, as it looks for the stars marked as just earned. The message and the boss reveal each
 * hide the emblem to make room. The boss reveal is driven by timers on the shadow, which hand over
 * to burstBoss().
 */
#include "gameplay/hud/StarBoard.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "objects/Frames.h"
#include "objects/ShakeAction.h"
#include "ui_kit/CoinParticle.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

struct Socket {
    std::string_view name;
    Vec2 position;
    float scale;
};

constexpr Vec2 boardPosition{-252, -84};
constexpr Vec2 emblemPosition{-252, -106};
constexpr Socket sockets[starsPerLevel] = {
    {"easyStar", {-425, 49}, 0.81f},
    {"normalStar", {-257, 89}, 1},
    {"hardStar", {-84, 51}, 0.81f},
};
constexpr ColorF gold{1, 0.85f, 0, 1};

// The second entry starts 25 higher and sets its lines at three quarters of their height. The
// label hangs from its top edge, so these are the heights of the first line.
constexpr ByLanguage<Vec2> messagePosition{{-245, -55}, {-245, -30}, {-245, -55}};
constexpr ByLanguage<float> messageLeading{1, 0.75f, 1};
constexpr Size messageBox{480, 500};

int recordOf(int star) {
    return saved().levelStarStat.at(game().currentLevel)[star];
}

ParticleSystem* makeSparkle(Vec2 position) {
    ParticleSystem* sparkle = CoinParticle::create(50, 70, false, gold, "circle.png");
    sparkle->settings.startSize.value *= 2;
    sparkle->settings.endSize.value *= 2;
    sparkle->setPosition(position);
    return sparkle;
}

} // namespace

void StarBoard::init() {
    board = addChild(Sprite::create("star_board.png", boardPosition));
    emblem = addChild(Sprite::create("star_board_emblem.png", emblemPosition));
    // Stars placed here can be found by name; those that a win adds are kept in winStars instead.
    for (int star = 0; star < starsPerLevel; ++star)
        if (recordOf(star) != e_starNotEarned)
            addStar(star)->setName(sockets[star].name);
}

Sprite* StarBoard::addStar(int star) {
    Sprite* picture = addChild(Sprite::create("star_pause_menu.png", sockets[star].position));
    picture->setScale(sockets[star].scale);
    return picture;
}

void StarBoard::addNewStarAction() {
    for (int star = 0; star < starsPerLevel; ++star) {
        if (recordOf(star) != e_starJustEarned)
            continue;
        const Socket& socket = sockets[star];
        // Each new star starts invisible at four times its final size: a side star shrinks from
        // 3.24 to 0.81, the middle one from 4 to 1.
        Sprite* picture = winStars[star] = addStar(star);
        picture->setOpacity(0);
        picture->setScale(4 * socket.scale);
        // The reference to the socket outlives the loop, because the table is static. The sparkle
        // goes off one second after the call: half a second of delay, then half a second into the
        // drop, as the star becomes fully opaque.
        const auto sparkle = after(0.5f, [this, &socket] {
            addChild(makeSparkle(socket.position));
            playSound("fuel_ching");
        });
        picture->runAction(
            sequence(delay(0.5f), parallel(fadeIn(0.5f), easeBounceOut(scaleTo(1.5f, socket.scale)), sparkle)));
    }
}

void StarBoard::addCompleteMessageAction() {
    emblem->setVisible(false);
    // The last star alone decides which text is shown.
    const bool hasAll = recordOf(starsPerLevel - 1) != e_starNotEarned;
    const std::string text = game().getText(hasAll ? "all_stars_earned" : "not_all_stars_earned");
    Label* message =
        addChild(localizedLabel(text, {40, 70, 80}, colors::white, messagePosition.current()), "starMessage");
    // Pinned by its top edge, so that a longer text grows downwards.
    message->setAnchorPoint(0.5f, 1);
    message->setDimensions(messageBox);
    message->setAlignment(HAlign::center);
    message->setLineHeight(message->getLineHeight() * messageLeading.current());
    message->setOpacity(0);

    // One throb takes 0.31 seconds, so the five last about a second and a half.
    const auto throb = sequence(scaleTo(0.1f, 1.05f), delay(0.01f), scaleTo(0.1f, 1), delay(0.1f));
    message->runAction(sequence(delay(1.5f), fadeIn(0.1f), repeat(throb, 5)));
}

void StarBoard::addBossReveal() {
    emblem->setVisible(false);
    board->setPicture("star_board_boss.png");
    Sprite* shadow = addChild(Sprite::create("boss_shadow.png", boardPosition), "bossShadow");
    // Two independent sequences run on the shadow: the rumble and the shaking start at 5 seconds,
    // and the burst follows at 6.8. The shadow is removed right after the burst has put its
    // pictures in place.
    shadow->runAction(sequence(after(5, [] { playSound("rumble"); }), ShakeAction::create(2, 50, 20)));
    shadow->runAction(sequence(after(6.8f, [this] { burstBoss(); }), removeSelf()));
}

void StarBoard::burstBoss() {
    // The debris flies to the right, up to 45 degrees either way; the second system is mirrored to
    // cover the left.
    for (const float side : {1.0f, -1.0f}) {
        ParticleSystem* debris = addChild(getBossExplosionParticle());
        debris->setPosition(boardPosition);
        debris->setScaleX(side);
    }
    playSound("pop");

    // The atlas has to be loaded before its frames are collected, and must yield at least one,
    // since front() on an empty list is undefined.
    pictures::loadAtlas("boss_explosion.plist");
    const auto frames = collectFrames("boss_%d.png");
    Sprite* blast = addChild(Sprite::create(*frames.front()));
    blast->setPosition(boardPosition);
    blast->setScale(2);
    blast->runAction(animate(frames, 0.05f));

    Sprite* crest = addChild(Sprite::create(localizedPicture("quillaverne"), boardPosition + Vec2{0, 50}));
    crest->setScale(0);
    crest->runAction(easeElasticOut(scaleTo(2, 1)));
}

ParticleSystem* StarBoard::getBossExplosionParticle() {
    constexpr ColorF brown = ColorF::from({137, 78, 23});
    // The total of 50 is the limit, not the duration: at 2000 a second they are all out after
    // 0.025 seconds. The end colour is the same brown at zero alpha, so the pieces fade without
    // changing hue.
    return ParticleSystem::create("circle.png", {.total = 50,
                                                 .duration = 0.1f,
                                                 .rate = 2000,
                                                 .life = 0.5f,
                                                 .angle = {0, 45},
                                                 .speed = {750, 150},
                                                 .gravity = {0, -50},
                                                 .positionVariance = {50, 50},
                                                 .startSize = {20, 20},
                                                 .endSize = 40,
                                                 .startColor = brown,
                                                 .endColor = {brown.r, brown.g, brown.b, 0},
                                                 .startSpin = {0, 20},
                                                 .endSpin = {0, 100},
                                                 .autoRemove = true});
}

} // namespace torvane
