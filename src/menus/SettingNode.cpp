/*
 * Puts together the settings panel and lays out its three rows to suit the language. The rows hang
 * on the board's picture, so `addRows` can only run once `addPanelWithTitle` has added the child
 * named "panel". Closing first releases the map and then removes the panel.
 */
#include "menus/SettingNode.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Slider.h"
#include "menus/Panels.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/SettingRow.h"

namespace torvane {
namespace {

constexpr float rowScale = 0.8f;
constexpr float firstRowY = -325;
constexpr Vec2 socialPosition{-20, -400};

/// The title stands where the reading starts: left of the controls in English, and otherwise right of them.
SettingRow* makeRow(Setting setting) {
    SettingRow* row = SettingRow::create(setting, "slider_body.png", {60, 100});
    row->setScale(rowScale);
    // The row hangs from its top left corner, so the positions set in `addRows` are those of its
    // top edge.
    row->setAnchorPoint(0, 1);
    const float middle = row->getContentSize().height / 2;
    if (game().getLanguage() == e_english) {
        row->title->setAnchorPoint(1, 0.5f);
        row->title->setPosition(-70, middle);
    } else {
        row->control->setPositionX(-470);
        row->slider->setPositionX(-220);
        row->title->setPosition(440, middle);
    }
    return row;
}

} // namespace

void SettingNode::init() {
    const Size board = panels::addPanelWithTitle(*this, "settings", {50, 80});
    addRows(board);
    panels::addCloseButton(*this, 0.78f, [this] { close(); });
    if (game().getLanguage() == e_persian)
        addChild(makeButton("instagram_button.png", socialPosition, [] { services().openSocialPage(); }),
                 "socialButton");

    setScale(0);
    runAction(easeSineOut(scaleTo(0.5f, 1)));
}

void SettingNode::addRows(Size board) {
    Node* rows = getChildByName("panel")->addChild(Node::create(), "settingNode");
    SettingRow* music = rows->addChild(makeRow(Setting::music));
    SettingRow* effects = rows->addChild(makeRow(Setting::effects));
    SettingRow* sensitivity = rows->addChild(makeRow(Setting::sensitivity));
    music->matchTitleWidth(*effects);
    if (game().getLanguage() == e_english)
        sensitivity->slider->setPositionY(sensitivity->control->getContentSize().height / 2);

    const Size row = effects->getContentSize();
    rows->setPosition(board.width - row.width + 175, board.height - 20);
    music->setPosition(-rowScale * row.width / 2, firstRowY);
    // One drawn row lower, since the row is scaled by 0.8. With a height of 100, music stands at
    // -325, effects at -405 and sensitivity, 88 - 8 further down, at -485.
    effects->setPosition(music->getPosition() - Vec2{0, rowScale * row.height});
    sensitivity->setPosition(effects->getPosition() - Vec2{2, 0.88f * row.height - 8});
}

void SettingNode::close() {
    // Must come before the removal, for `releaseMap` reaches the map through the panel's parent.
    // With an index of -1 it does nothing.
    panels::releaseMap(*this, swallowerIndex);
    removeFromParent();
}

} // namespace torvane
