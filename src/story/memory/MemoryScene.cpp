/*
 * Runs the rules of a pairs game. init reads the level, deals two tiles of each chosen kind and
 * lays them out under radio buttons. pressTile counts a try when the finger lifts, while the
 * group's selection leads to selectTile, which starts the flip and has judgeTry mark a second tile
 * with the verdict. That tile carries the verdict out after its flip and calls endTry, which lets
 * the board open again. Events switch the buttons, with mayTurn as the test for switching them on,
 * and update ends the game once the counts say so.
 */
#include "story/memory/MemoryScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/RadioButton.h"
#include "engine/widgets/RadioGroup.h"
#include "objects/Frames.h"
#include "objects/Stage.h"
#include "player/pickups/Coin.h"
#include "story/memory/MemoryAvatars.h"
#include "story/memory/MemoryEvents.h"
#include "story/memory/MemoryLevels.h"
#include "story/memory/MemoryTileNode.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/PausePanel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace torvane {
namespace {

constexpr int coinsPerPair = 50;

constexpr float designHeight = 1152;
/// The lower part of the design height, which the rows fill; the tries and the coins have the rest.
constexpr float boardHeight = 952;
constexpr float gap = 47.6f;

/// The group's first button is no tile's, and is selected whenever none of theirs may be.
constexpr int placeholderIndex = 0;

/// What is left of a number in [0, 1) after its first decimals, spread over [-1, 1).
float spreadOfLaterDigits(float chance, float decimals) {
    // With chance 0.375 and decimals 10, 3.75 leaves 0.75, which becomes 0.5. With decimals 100,
    // 37.5 leaves 0.5, which becomes 0.
    return 2 * (decimals * chance - std::floor(decimals * chance)) - 1;
}

/// A spinning coin that leaps, bounces and fades. One random number shapes its whole flight.
Node* createCoin() {
    const float chance = randomFloat();
    // With chance 0.375 the coin rises 193.75, falls 243.75 and does not drift. The rise is at
    // least 100 and the spread at least -1, so the fall cannot be negative.
    const float rise = 100 + 250 * chance;
    const float riseTime = std::sqrt(rise * 0.28f / 100);
    const float fall = rise + 100 * spreadOfLaterDigits(chance, 10);
    const float drift = 400 * spreadOfLaterDigits(chance, 100);

    const auto frames = collectFrames(Coin::frames);
    Sprite* coin = Sprite::create(*frames.front());
    coin->runAction(forever(animate(frames, 0.05f)));
    coin->runAction(sequence(easeSineOut(moveBy(riseTime, {0, rise})),
                             easeBounceOut(moveBy(2 * riseTime * fall / rise, {0, -fall})), fadeOut(0.5f),
                             removeSelf()));
    coin->runAction(easeSineOut(moveBy(3 * riseTime, {drift, 0})));
    return coin;
}

/// It hangs from the top, so that its valance is behind the tries however low the screen is.
Node* createBackdrop() {
    const Size screen = visibleSize();
    Sprite* backdrop = Sprite::create("memory_background.png", {screen.width / 2, screen.height});
    backdrop->setAnchorPoint(0.5f, 1);
    backdrop->setScaleY(std::max(1.0f, screen.height / backdrop->getContentSize().height));
    return backdrop;
}

} // namespace

MemoryScene* getGameScene() {
    return dynamic_cast<MemoryScene*>(stage::gameLayer());
}

Scene* MemoryScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create(), stage::gameLayerName);
    return scene;
}

MemoryScene::MemoryScene() = default;
MemoryScene::~MemoryScene() = default;

void MemoryScene::init() {
    memoryLevel = game().currentMemoryLevel;
    game().isMemoryGame = true;
    // The counter lives outside the scene, so a game left in mid-try would otherwise pass on a 1,
    // and the next first tile would count as a second.
    game().memoryTurnedTiles = 0;
    calculateNumberOfTilesAndTries();
    game().preloadGame();

    addChild(createBackdrop());
    createPauseMenu();
    dealTiles();
    layOutTiles();
    addHUD();
    scheduleUpdate();
}

void MemoryScene::onExitStarted() {
    sounds().stopAll();
}

int MemoryScene::getCoinAmount() {
    return coinsPerPair;
}

void MemoryScene::calculateNumberOfTilesAndTries() {
    const MemoryLevel& level = memoryLevels.at(memoryLevel);
    columns = level.columns;
    rows = level.rows;
    triesLeft = level.tries;
}

void MemoryScene::dealTiles() {
    std::array<int, memoryAvatarKinds> kinds{};
    std::iota(kinds.begin(), kinds.end(), 0);
    randomShuffle(kinds);
    for (int i = 0; i < rows * columns; ++i) {
        // Tiles 0 and 1 share the first shuffled kind, 2 and 3 the next. The number of tiles must
        // therefore be even and at most twice memoryAvatarKinds; a 12 by 5 board uses all 30.
        const int kind = kinds.at(i / 2);
        tiles.emplace_back(MemoryTileNode::create(kind, createMemoryAvatar(kind)));
    }
    // Separates the pairs. It must come before layOutTiles, since buttons find their tiles by
    // index from then on.
    randomShuffle(tiles);
}

void MemoryScene::layOutTiles() {
    radioButtonGroup = addChild(RadioGroup::create());
    // The placeholder shifts the others by one, so button 1 belongs to tile 0. It must be selected
    // silently: the handler would look up tile -1, and at() would throw.
    radioButtonGroup->addButton(RadioButton::create({}));
    radioButtonGroup->setSelectHandler([this](int index) { selectTile(*tiles.at(index - 1)); });
    listen(events::emptySelectedMemoryButton, [this] { radioButtonGroup->selectSilently(placeholderIndex); });

    // A screen wider than 16:9 is lower than the design, and would cut off the bottom row. The widest board is wider
    // than any screen, and would cut off its outer columns.
    const float designPitch = (boardHeight - gap) / static_cast<float>(rows);
    // A 12 by 5 board has a design pitch of 904.4 / 5 = 180.88 and is 2218.16 wide, so on a screen
    // of 2048 by 1152 fit is about 0.92.
    const float boardWidth = designPitch * static_cast<float>(columns) + gap;
    const float fit = std::min({1.0f, visibleSize().height / designHeight, visibleSize().width / boardWidth});
    const float pitch = fit * designPitch;
    const float side = pitch - fit * gap;
    // The centre of the bottom left tile. The columns are centred on the screen, and the lowest
    // row starts one scaled gap above the bottom of the scaled design height.
    const Vec2 first = visibleSize().center() +
                       Vec2{-pitch * static_cast<float>(columns - 1) / 2, fit * (gap - designHeight / 2) + side / 2};
    for (int i = 0; i < rows * columns; ++i) {
        const int column = i / rows;
        const Vec2 cell{static_cast<float>(column), static_cast<float>(i % rows)};
        radioButtonGroup->addButton(addTileButton(tiles[i].get(), first + cell * pitch, side));
    }
}

RadioButton* MemoryScene::addTileButton(MemoryTileNode* tile, Vec2 centre, float side) {
    const Size size = pictures::get(MemoryTileNode::picture).size;
    RadioButton* button = addChild(RadioButton::create(size));
    button->setPosition(centre);
    button->setScale(side / size.width);
    button->addChild(tile, "tile")->setPosition(size.center());

    button->setTouchHandler([this, button](Press press) { pressTile(button, press); });
    // A radio button that is disabled under the finger would not be selected when it is let go.
    button->listen(events::disableAllMemoryButtons, [this, button] { button->setEnabled(button == heldButton); });
    button->listen(events::enableAllMemoryButtons, [this, button, tile] {
        if (mayTurn(*tile))
            button->setEnabled(true);
    });
    return button;
}

bool MemoryScene::mayTurn(const MemoryTileNode& tile) const {
    return tile.liesFaceDown() && !isOutOfTries && !isComparing && !heldButton;
}

void MemoryScene::pressTile(RadioButton* button, Press press) {
    if (press == Press::moved)
        return;
    if (press == Press::began) {
        heldButton = button;
        dispatch(events::disableAllMemoryButtons);
        playSound(heavyClick.press);
        return;
    }
    // Cleared before the event is sent, because mayTurn refuses all tiles while a button is held.
    // A touch that finishes in another way than ended costs no try.
    heldButton = nullptr;
    if (press == Press::ended) {
        isOutOfTries = --triesLeft == 0;
        updateHUD();
    }
    dispatch(isOutOfTries ? events::disableAllMemoryButtons : events::enableAllMemoryButtons);
    playSound(heavyClick.release);
}

// A first tile is only remembered. A second is judged before it turns, so that endTurn finds the
// verdict and isComparing keeps the board shut during the flip.
void MemoryScene::selectTile(MemoryTileNode& tile) {
    if (selectedTile)
        judgeTry(tile);
    else
        selectedTile = &tile;
    tile.turn();

    if (++game().memoryTurnedTiles == 2) {
        game().memoryTurnedTiles = 0;
        dispatch(events::disableAllMemoryButtons);
    }
}

void MemoryScene::judgeTry(MemoryTileNode& second) {
    isComparing = true;
    if (second.pairId != selectedTile->pairId) {
        second.shouldTurnBack = true;
        return;
    }
    // The tiles are counted and the coins saved at once, while the second card has yet to turn.
    // Its flag serves for both tiles.
    second.shouldStabilize = true;
    matchedTiles += 2;
    coinsEarned += getCoinAmount();
    saved().coins.add(getCoinAmount());
}

MemoryTileNode* MemoryScene::endTry() {
    // Must be cleared before the tile sends the enabling event, or mayTurn would still refuse
    // every tile.
    isComparing = false;
    return std::exchange(selectedTile, nullptr);
}

void MemoryScene::addCoin(int count, Vec2 from) {
    for (int i = 0; i < count; ++i)
        addChild(createCoin())->setPosition(from);
}

void MemoryScene::update(float) {
    if (isFinished)
        return;
    // The last try may find the last pair.
    if (matchedTiles == rows * columns)
        win();
    else if (triesLeft == 0)
        lose();
}

void MemoryScene::win() {
    isFinished = isWon = true;
    // Winning an earlier level again unlocks nothing. If level 2 is the last one unlocked, winning
    // it stores 3.
    if (memoryLevel == saved().lastMemoryLevelUnlocked)
        saved().lastMemoryLevelUnlocked.store(memoryLevel + 1);
    announceEnd();
}

void MemoryScene::lose() {
    isFinished = isLost = true;
    announceEnd();
}

} // namespace torvane
