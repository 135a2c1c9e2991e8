#include "menus/Panels.h"

#include "core/Game.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/MainScene.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/CoinParticle.h"

#include <algorithm>

namespace torvane::panels {
namespace {

constexpr Vec2 closePosition{460, 260};
constexpr Color largeTitleColor{255, 217, 0};
constexpr ColorF gold{1, 0.85f, 0, 1};
/// How far the board of "panel.png" reaches above and below its middle, at scale 1: the ribbon, and the frame's shadow.
constexpr float boardTop = 325;
constexpr float boardBottom = 447;
/// What a board that has been made smaller keeps clear of the screen's edges.
constexpr float screenMargin = 20;

/// The middle of the ribbon on a board of that size.
Vec2 titlePosition(Size board) {
    return {-20, board.height / 2 - 240};
}

} // namespace

Node& screenLayer() {
    return *director().getRunningScene()->getChildByName(MainScene::layerName);
}

Vec2 largePanelCenter() {
    return visibleSize().center() + Vec2{30, 75};
}

float fittingScale(float fullScale, Vec2 center) {
    const float room = visibleSize().height - screenMargin;
    return std::min({fullScale, (room - center.y) / boardTop, (center.y - screenMargin) / boardBottom});
}

Size addPanel(Node& panel) {
    return panel.addChild(Sprite::create("panel.png"), "panel")->getContentSize();
}

Size addPanelWithTitle(Node& panel, std::string_view textKey, ByLanguage<float> fontSize) {
    const Size board = addPanel(panel);
    panel.addChild(localizedLabel(game().getText(textKey), fontSize, colors::panelTitle, titlePosition(board)))
        ->setScale(1.3f);
    return board;
}

Label* addLabel(Node& panel, Size board, std::string_view textKey) {
    Label* title = localizedLabel(game().getText(textKey), {60, 110}, largeTitleColor, titlePosition(board));
    title->setScale(0.8f);
    return panel.addChild(title);
}

Button* addCloseButton(Node& panel, float scale, std::function<void()> close) {
    Button* button = panel.addChild(Button::create("close_normal.png"), "closeButton");
    button->setPosition(closePosition);
    button->setScale(scale);
    onClick(button, [button, close = std::move(close)] {
        button->setTouchEnabled(false);
        close();
    });
    return button;
}

void releaseMap(const Node& panel, int swallowerIndex) {
    auto* map = dynamic_cast<MainScene*>(panel.getParent());
    if (map && swallowerIndex >= 0)
        map->removeSwallowerAndEnableButtons(swallowerIndex);
}

Node* makeSparkle(int min, int max, Vec2 position) {
    Node* sparkle = CoinParticle::create(min, max, true, gold, "circle.png");
    sparkle->setPosition(position);
    return sparkle;
}

} // namespace torvane::panels
