#include "ui_kit/PausePanel.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Slider.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/FeatherParticle.h"
#include "ui_kit/SettingRow.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int veilOpacity = 150;
/// The veil is larger than the screen, which may be shaking.
constexpr float veilScale = 1.5f;
constexpr float boardScale = 1.13f;
/// How far the board's frame reaches below its middle, and its ribbon above: on a short screen it is raised, as the
/// ribbon leaves room.
constexpr float boardReachDown = 510;
constexpr float boardReachUp = 370;
/// Below this only the frame's shadow falls.
constexpr float frameReachDown = 467;
/// What a board that has been made smaller to fit the screen keeps clear of its edges.
constexpr float screenMargin = 20;
constexpr ByLanguage<Vec2> titlePosition{{-15, 300}, {-25, 300}};

constexpr std::string_view settingsName = "settingNode";
constexpr Vec2 settingsPosition{300, 450};
constexpr float rowScale = 0.7f;
constexpr float lastRowTrim = 25;
constexpr ByLanguage<Vec2> rowTitleAnchor{{0, 0.5f}, {0.5f, 0.5f}};
/// From the middle of the row's left edge.
constexpr ByLanguage<Vec2> rowTitleOffset{{180, 100}, {350, 120}};

SettingRow* makeRow(Setting setting, float englishTitleSize, float trim = 0) {
    SettingRow* row = SettingRow::create(setting, "slider_body_pause.png", {englishTitleSize, 120, 80});
    const Size size{row->getContentSize().width, row->getContentSize().height - trim};
    row->setContentSize(size);
    row->setScale(rowScale);
    row->setAnchorPoint(0, 1);
    row->control->setPositionY(size.height / 2);
    row->slider->setPositionY(size.height / 2);
    row->title->setAnchorPoint(rowTitleAnchor.current());
    row->title->setPosition(rowTitleOffset.current() + Vec2{0, size.height / 2});
    return row;
}

} // namespace

void PausePanel::init() {
    const float halfHeight = visibleSize().height / 2;
    const float raise = std::clamp(boardReachDown - halfHeight, 0.0f, std::max(0.0f, halfHeight - boardReachUp));
    setPosition(visibleSize().center() + Vec2{0, raise});
    veil = addChild(makeVeil(veilOpacity, {}, "solid_hud.png"));
    veil->setScale(veilScale * veil->getScaleX(), veilScale * veil->getScaleY());
    addChild(Sprite::create("panel.png"), "panel")->setScale(boardScale);

    title = localizedLabel(game().getText("game_paused"), {60, 100}, colors::panelTitle, titlePosition.current());
    addChild(title.get(), "menuTitle")->setScale(0.8f);
    addSettings();
}

void PausePanel::addSettings() {
    Node* settings = addChild(Node::create(), settingsName);
    settings->setPosition(settingsPosition);
    musicRow = settings->addChild(makeRow(Setting::music, 80));
    effectsRow = settings->addChild(makeRow(Setting::effects, 60));
    sensitivityRow = settings->addChild(makeRow(Setting::sensitivity, 60, lastRowTrim));
    musicRow->matchTitleWidth(*effectsRow);

    const Size row = musicRow->getContentSize();
    musicRow->setPosition(-rowScale * row.width / 2, -325);
    effectsRow->setPosition(musicRow->getPosition() - Vec2{0, 0.84f * row.height});
    sensitivityRow->setPosition(effectsRow->getPosition() - Vec2{5, 0.875f * row.height});
}

void PausePanel::removeSettings() {
    removeChildByName(settingsName);
}

void PausePanel::celebrate(Vec2 place) {
    removeChild(title);
    addYouWinAction(*addChild(Sprite::create(localizedPicture("you_win"), place), "youWin"));
    addWinParticle(place - Vec2{0, 30});
}

void PausePanel::fitBetween(float bottom, float top) {
    float reachUp = boardReachUp;
    if (const Node* youWin = getChildByName("youWin"))
        reachUp = std::max(reachUp, youWin->getPosition().y + youWin->getContentSize().height / 2);
    const float scale = std::min(1.0f, (top - bottom) / (reachUp + boardReachDown));
    const float lowest = bottom + scale * boardReachDown;
    // The veil keeps its place and size on the screen, which it covers at every shape.
    const Vec2 veilPlace = getPosition() + getScale() * veil->getPosition();
    const Vec2 veilStretch = getScale() * Vec2{veil->getScaleX(), veil->getScaleY()};
    setScale(scale);
    setPositionY(std::max(lowest, std::min(getPosition().y, top - scale * reachUp)));
    veil->setPosition((veilPlace - getPosition()) / scale);
    veil->setScale(veilStretch.x / scale, veilStretch.y / scale);
}

void PausePanel::fitOnShortScreen() {
    // Elsewhere the board is raised until its frame is clear of the bottom edge, and only its shadow may be cut.
    const float height = visibleSize().height;
    if (height < boardReachUp + frameReachDown)
        fitBetween(screenMargin, height - screenMargin);
}

void PausePanel::addYouWinAction(Node& youWin) {
    youWin.runAction(sequence(easeSineIn(scaleTo(0.25f, 1.5f)), easeElasticOut(scaleTo(1, 1))));
}

void PausePanel::addWinParticle(Vec2 place) {
    ParticleSystem* confetti = addChild(FeatherParticle::create(2000, 3000, 50, opaqueWhite, "confetti.png"));
    confetti->setPosition(place);
    ParticleSettings& settings = confetti->settings;
    const float speed = 1.5f * settings.speed.value;
    settings.rate = 2000;
    settings.speed = {speed, speed / 2};
    settings.radialAcceleration = {-200, 100};
    settings.startSize = {10, 5};
    settings.endSize = 20;
    settings.startColorVariance = opaqueWhite;
}

} // namespace torvane
