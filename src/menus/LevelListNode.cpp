/*
 * Shows a zone's level buttons as pages that slide behind a clipping window. init() makes the
 * buttons and initList() builds the panel around them: title, pages, arrows, close button, and the
 * growing entrance. All pages lie side by side in levelsNode, and turnTo() moves that node by
 * whole page widths while currentPage records where it is heading. close() fades the panel,
 * removes it and then announces it.
 */
#include "menus/LevelListNode.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "menus/LevelButton.h"
#include "menus/MenuEvents.h"
#include "menus/Panels.h"
#include "ui_kit/Buttons.h"

namespace torvane {
namespace {

// Two rows of this many make a page, so levelsPerPage has to stay at twice this value; the
// window's height and the row test in addPages() count on it.
constexpr int columns = 5;
constexpr Vec2 windowPosition{-20, -60};
constexpr float lastZoneTitleSize = 90;

// Cancels the panel's enlargement, so that an arrow has its natural size when the panel stands at
// largeScale.
constexpr float arrowScale = 1 / panels::largeScale;
constexpr int glideTag = 10;

/// Keeps touches from the buttons of the pages that lie out of sight beside the window.
Node* makeBlinder(Vec2 anchor, Vec2 position) {
    Node* blinder = Button::create("solid.png");
    blinder->setScale(500);
    blinder->setOpacity(0);
    blinder->setAnchorPoint(anchor);
    blinder->setPosition(position);
    return blinder;
}

} // namespace

LevelListNode* LevelListNode::holding(const Node& button) {
    // Starts at the parent and returns the nearest list above. A button that isn't attached yet
    // has no parent and gets nullptr, so callers must check.
    for (Node* above = button.getParent(); above; above = above->getParent())
        if (auto* list = dynamic_cast<LevelListNode*>(above))
            return list;
    return nullptr;
}

void LevelListNode::init(int listedZone, int tutorialLevel) {
    std::vector<LevelTile*> buttons;
    for (int local = 1; local <= game().zoneLevelCounts.at(listedZone); ++local) {
        // Buttons are created and named by the overall level, and tutorialLevel is compared with
        // that number too, not with the place in the zone.
        const int level = game().overallLevelOf(local, listedZone);
        LevelTile* button = buttons.emplace_back(LevelButton::create(level));
        button->setName("level" + std::to_string(level));
        if (tutorialLevel != noTutorial && level != tutorialLevel)
            button->setTouchEnabled(false);
    }
    initList(listedZone, std::move(buttons));
    // The arrows exist only once initList() has run, so they can't be disabled any earlier.
    for (Button* arrow : {leftArrow, rightArrow})
        arrow->setEnabled(tutorialLevel == noTutorial);
}

// Takes ready-made tiles, so a derived list can fill the same panel with other kinds of LevelTile.
void LevelListNode::initList(int listedZone, std::vector<LevelTile*> buttons) {
    zone = listedZone;
    levelButtons = std::move(buttons);
    // Rounds up: 10 buttons make one page, 11 make two, and none make zero, in which case both
    // arrows stay hidden and turnTo() refuses every page.
    pageCount = (static_cast<int>(levelButtons.size()) + levelsPerPage - 1) / levelsPerPage;

    const Size board = panels::addPanel(*this);
    Label* title = panels::addLabel(*this, board, "zone_name_" + std::to_string(zone));
    if (zone == e_bossRushZone)
        title->setFontSize(lastZoneTitleSize);
    // The pages come first because addArrows() ends by setting the arrows' visibility; pageCount
    // above must be set by then as well.
    addPages(board);
    addArrows();
    closeButton = panels::addCloseButton(*this, panels::largeCloseScale, [this] { close(); });

    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setScale(0);
    // The map flies it to the middle while it grows; a very wide screen would cut off its ribbon.
    const float scale = panels::fittingScale(panels::largeScale, panels::largePanelCenter());
    runAction(parallel(fadeIn(panels::flightSeconds), scaleTo(panels::flightSeconds, scale)));
}

void LevelListNode::addPages(Size board) {
    const Size tile = pictures::get("sublevel_button_normal.png").size;
    const Size gap{board.height / 30, board.height / 14};
    const Size cell{tile.width + gap.width, tile.height + gap.height};
    // The distance between the middles of neighbouring pages, and also the window's width, so
    // exactly one page shows at a time. turnTo() moves by multiples of it.
    pageStride = columns * cell.width;

    Sprite* stencil = Sprite::create("solid.png");
    stencil->setContentSize({pageStride, gap.height + 2 * cell.height});
    Node* window = addChild(ClippingNode::create(stencil), "clippingNode");
    window->setPosition(windowPosition);
    window->setCascadeOpacityEnabled(true);
    levelsNode = window->addChild(Node::create(), "levelsNode");
    levelsNode->setCascadeOpacityEnabled(true);

    // Page p is centred on x = p * pageStride. Index 13 gives page 1, column 1 right of the middle
    // and the upper row, so it sits at 6 cells across and half a cell up; index 7 sits at 0 across
    // and half a cell down. The index is raised in the row test, so page and column must be worked
    // out before it.
    for (int index = 0; LevelTile * button : levelButtons) {
        const int page = index / levelsPerPage;
        const int columnFromMiddle = index % columns - columns / 2;
        const bool isUpperRow = index++ % levelsPerPage < columns;
        levelsNode->addChild(button)->setPosition(static_cast<float>(page * columns + columnFromMiddle) * cell.width,
                                                  (isUpperRow ? 0.5f : -0.5f) * cell.height);
    }
    // The anchors make the two cover opposite sides: this one stretches to the right from x = 420,
    // the next to the left from x = -470.
    addChild(makeBlinder({0, 0.5f}, {420, -75}));
    addChild(makeBlinder({1, 0.5f}, {-470, -75}));
}

void LevelListNode::addArrows() {
    constexpr std::string_view picture = "shop_button_right.png";
    rightArrow = addChild(makeButton(picture, panels::rightArrowPosition, [this] { scrollRight(); }), "rightButton");
    rightArrow->setScale(arrowScale);
    leftArrow = addChild(makeButton(picture, panels::leftArrowPosition, [this] { scrollLeft(); }), "leftButton");
    // The negative width mirrors the right arrow's picture, so one image serves both sides.
    leftArrow->setScale(-arrowScale, arrowScale);
    for (Button* arrow : {rightArrow, leftArrow})
        arrow->runAction(pulseBy(1.2f));
    updateButtonVisibility();
}

void LevelListNode::turnTo(int page) {
    if (page < 0 || page >= pageCount)
        return;
    // Set at once rather than when the glide ends, so a second quick tap counts on from the new
    // page.
    currentPage = page;
    updateButtonVisibility();
    // Stops a glide still under way, so that two don't pull at the same node. The new move has an
    // absolute target, -pageStride * page, and so ends in the right place from wherever the old
    // one stopped.
    levelsNode->stopActionByTag(glideTag);
    levelsNode->runAction(easeBackOut(moveTo(0.5f, {-pageStride * static_cast<float>(page), 0})), glideTag);
}

void LevelListNode::updateButtonVisibility() {
    // With three pages, the first shows only the right arrow, the second both and the third only
    // the left one. A single page shows neither.
    rightArrow->setVisible(currentPage < pageCount - 1);
    leftArrow->setVisible(currentPage > 0);
}

void LevelListNode::disableCloseButton() {
    closeButton->setTouchEnabled(false);
}

void LevelListNode::close() {
    // The map is released before the fade begins, using the index in swallowerIndex. The event
    // goes out last, after the removal, so that its listeners no longer find the list in the
    // scene.
    panels::releaseMap(*this, swallowerIndex);
    runAction(sequence(fadeOut(0.15f), call([this] {
                           removeFromParent();
                           dispatch(events::levelListClosed);
                       })));
}

} // namespace torvane
