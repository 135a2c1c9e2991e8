/*
 * Builds up to three rows, each an icon node with a number label, and keeps the numbers in step
 * with the saved values. Each label is a direct child of the bar and is found again by the name in
 * its Counter, so no pointers are kept and a counter that init left out is simply not found. Both
 * events lead to updateValues, which goes through showValue, as the manual setters do. There the
 * new digits are compared with the label's text, so a sparkle, sound or pop comes only with a
 * change.
 */
#include "ui_kit/ResourceNode.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/files/Numbers.h"
#include "engine/scene/Sprite.h"
#include "objects/SlowMotionAction.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/CoinParticle.h"
#include "ui_kit/Localized.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr float gap = 20;
constexpr Vec2 plusSignPosition{68, 35};
constexpr float starTilt = 15;

constexpr float refreshDelay = 0.4f;
constexpr float blinkSeconds = 0.2f;
constexpr float throbSeconds = 0.4f;
constexpr int zeroFuelTag = 2156;

constexpr ColorF gold{1, 0.85f, 0, 1};
constexpr ColorF blue{0.235f, 0.5f, 1, 1};
constexpr ColorF variedGreen{0, 0.5f, 0, 0};

/// An icon with a number to its left. The label is no child of the row's node, but is placed as if it were.
struct Row {
    /// `lead` is the room before the number, which an add button of `buttonHeight` may stand in.
    Row(std::string_view name, Sprite* icon, int value, float lead, float buttonHeight)
        : node(Node::create()), label(localizedLabel(std::to_string(value), {60, 100}, typefaces::outlinedNumbers)) {
        const Size iconSize = icon->getContentSize();
        const Size labelSize = label->getContentSize();
        const float labelEnd = lead + labelSize.width;
        height = std::max({iconSize.height, labelSize.height, buttonHeight}) + gap;

        node->setName(name);
        node->setAnchorPoint(1, 1);
        node->setContentSize({labelEnd + gap + iconSize.width + gap, height});
        node->addChild(icon)->setPosition(labelEnd + gap + iconSize.width / 2, height / 2);
        // Anchored at its right edge, so a number that gains digits grows to the left into the
        // lead and keeps its distance from the icon.
        label->setAnchorPoint(1, 0.5f);
        // The node hangs by its top right corner from the bar's origin, so a point inside it lies
        // at x minus the width for the bar. With a lead of 20, a number 60 wide and an icon 80
        // wide, labelEnd is 80, the width 200 and the label's right edge -120.
        label->setPosition(labelEnd - node->getContentSize().width, -height / 2);
    }

    // To be called once per row at most: the node's y is replaced, while the label's is lowered
    // from where it stands, so a second call would pull the two apart.
    void moveDown(float distance) const {
        node->setPositionY(-distance);
        label->setPositionY(label->getPositionY() - distance);
    }

    Node* node;
    Label* label;
    float height;
};

Sprite* makeIcon(std::string_view picture, std::string_view name) {
    Sprite* icon = Sprite::create(picture);
    icon->setName(name);
    return icon;
}

Row makeCoinRow(bool showAdd) {
    Button* add = makeButton("coin_add.png", {}, {});
    add->addChild(Sprite::create("coin_add_plus.png", plusSignPosition))->runAction(pulseTo(1.4f));
    add->setEnabled(showAdd);
    add->setVisible(showAdd);

    // The button keeps its room even when it is hidden.
    const Size room = add->getContentSize();
    Row row("coinNode", makeIcon("coin_resource_node_5.png", "sprite"), saved().coins, room.width + 2 * gap,
            room.height);
    row.node->addChild(add, "coinAdd")->setPosition(room.width / 2, row.height / 2);
    return row;
}

Row makeFuelRow(bool showAdd) {
    Sprite* icon = makeIcon("fuel.png", "sprite");
    Button* add = showAdd ? makeButton("coin_plus.png", {}, {}) : nullptr;
    // Without a button the room is zero, so the lead shrinks to 40 and only icon and label decide
    // the height. The number stays where it is, as its distance from the right edge does not
    // depend on the lead.
    const Size room = add ? add->getContentSize() : Size{};
    Row row("fuelNode", icon, saved().feather, room.width + 2 * gap, room.height);
    if (add)
        row.node->addChild(add, "fuelAdd")->setPosition(icon->getContentSize().width, row.height / 2);
    return row;
}

Row makeStarRow() {
    Sprite* icon = makeIcon("star.png", "star");
    icon->setRotation(starTilt);
    // There is no add button to make room for, so one gap is lead enough and a button height of 0
    // has no say in the row's height.
    return {"starNode", icon, saved().stars, gap, 0};
}

void playRefusal(bool withSound) {
    if (withSound)
        playSound("error");
}

} // namespace

struct ResourceNode::Counter {
    // Links init, which adds the label under this name, with the lookups that need it later.
    std::string_view labelName;
    ColorF sparkle;
    ColorF sparkleVariance;
    std::string_view sound;
    bool popsInRealTime;
};

const ResourceNode::Counter ResourceNode::coins{"coinLabel", gold, {}, "ching", true};
const ResourceNode::Counter ResourceNode::fuel{"fuelLabel", blue, variedGreen, "fuel_ching", true};
const ResourceNode::Counter ResourceNode::stars{"starLabel", gold, variedGreen, "ching", false};

ResourceNode* ResourceNode::create(bool showCoins, bool showFuel, bool showStars, bool showCoinAdd, bool showFuelAdd) {
    return make<ResourceNode>(showCoins, showFuel, showStars, showCoinAdd, showFuelAdd);
}

void ResourceNode::init(bool showCoins, bool showFuel, bool showStars, bool showCoinAdd, bool showFuelAdd) {
    // All three rows are built even if they are not shown, because the heights of the upper ones
    // place the lower ones.
    const Row coinRow = makeCoinRow(showCoinAdd);
    const Row fuelRow = makeFuelRow(showFuelAdd);
    const Row starRow = makeStarRow();
    // Coins count here even when hidden, so the fuel row keeps its place below them. Heights of
    // 100 and 80 give 50 + 40 - 20 = 70.
    fuelRow.moveDown(coinRow.height / 2 + fuelRow.height / 2 - gap);
    // Fuel counts only when it is shown. With the same heights the stars go down by 50 + 80 + 20 =
    // 150, or by 70 when there is no fuel row.
    starRow.moveDown(coinRow.height / 2 + (showFuel ? fuelRow.height : 0) + gap);

    const struct {
        bool isShown;
        const Row& row;
        const Counter& counter;
    } entries[] = {{showCoins, coinRow, coins}, {showFuel, fuelRow, fuel}, {showStars, starRow, stars}};
    for (const auto& entry : entries)
        if (entry.isShown)
            addChild(entry.row.node);
    // A second pass, so that in the order of children every label comes after all the row nodes.
    for (const auto& entry : entries)
        if (entry.isShown)
            addChild(entry.row.label, entry.counter.labelName);

    // The saved values are read when the delay ends, not when the event comes. Of several events
    // in a row, the later updates find the digits already right and stay quiet.
    listen(events::updateResourceNode,
           [this] { runAction(after(refreshDelay, [this] { updateValues(true, true); })); });
    // If this comes while a delayed refresh is waiting, it takes over the new values first, and
    // the delayed one then finds no change to sparkle for.
    listen(events::updateResourceNodeSimple, [this] { updateValues(false, false); });
}

void ResourceNode::updateValues(bool withParticles, bool withPop) {
    // With 500 coins saved and 50 held back the bar shows 450. Changing the amount held back does
    // not redraw anything, so it shows at the next call of this method.
    showValue(coins, saved().coins - coinsHeldBack, withParticles, withPop);
    showValue(fuel, saved().feather, withParticles, withPop);
    showValue(stars, saved().stars, withParticles, withPop);
}

// Takes the value as it is, without subtracting the coins held back. The next updateValues
// replaces it with the saved one.
void ResourceNode::setCoinValueManually(int value, bool withParticles, bool withPop) {
    showValue(coins, value, withParticles, withPop);
}

void ResourceNode::setFuelValueManually(int value, bool withParticles, bool withPop) {
    showValue(fuel, value, withParticles, withPop);
}

void ResourceNode::showValue(const Counter& counter, int value, bool withParticles, bool withPop) {
    auto* label = getChildByName<Label>(counter.labelName);
    const std::string digits = std::to_string(value);
    if (!label || label->getString() == digits)
        return;

    // Comes before the sparkle, which is centred by the label's size and so needs the new digits
    // in place.
    label->setString(digits);
    if (withParticles)
        playParticleAndSound(counter);
    if (withPop) {
        // A jump to one and a half times the size, then a slower return. It ends at the absolute
        // scale 1, not at the scale it started from.
        const ActionPtr pop = sequence(scaleTo(0.02f, 1.5f), easeSineOut(scaleTo(0.2f, 1)));
        label->runAction(counter.popsInRealTime ? ActionPtr(realTime(pop)) : pop);
    }
}

int ResourceNode::getApparentCoinValue() const {
    return getApparentValue(coins);
}

int ResourceNode::getApparentFuelValue() const {
    return getApparentValue(fuel);
}

int ResourceNode::getApparentValue(const Counter& counter) const {
    const auto* label = getChildByName<Label>(counter.labelName);
    // Text that does not parse as a number counts as 0, just as a missing label does.
    return label ? static_cast<int>(parseNumber(label->getString()).value_or(0)) : 0;
}

void ResourceNode::setButtonsTouchable(bool touchable) {
    for (const auto& [rowName, buttonName] : {std::pair{"coinNode", "coinAdd"}, {"fuelNode", "fuelAdd"}}) {
        const Node* row = getChildByName(rowName);
        // The buttons are children of the row nodes, not of the bar, hence the two lookups. A row
        // that is not shown, or a fuel row made without its button, is passed over.
        if (auto* button = row ? row->getChildByName<Button>(buttonName) : nullptr)
            button->setTouchEnabled(touchable);
    }
}

void ResourceNode::playCoinParticleAndSound() {
    playParticleAndSound(coins);
}

void ResourceNode::playFuelParticleAndSound() {
    playParticleAndSound(fuel);
}

void ResourceNode::playStarParticleAndSound() {
    playParticleAndSound(stars);
}

void ResourceNode::playParticleAndSound(const Counter& counter) {
    const Node* label = getChildByName(counter.labelName);
    if (!label)
        return;
    auto* sparkle = addChild(CoinParticle::create(100, 200, false, counter.sparkle, "circle.png"));
    sparkle->settings.startColorVariance = counter.sparkleVariance;
    // The label's origin is taken to world space, half the label's size is added there, and the
    // sum is brought back into the space of the bar, which is the sparkle's parent.
    sparkle->setPosition(convertToNodeSpace(label->convertToWorldSpace({}) + label->getContentSize().center()));
    playSound(counter.sound);
}

void ResourceNode::blinkCoinRed(bool withSound) {
    blinkRed(coins, withSound);
}

void ResourceNode::blinkStarRed(bool withSound) {
    blinkRed(stars, withSound);
}

void ResourceNode::blinkFuelRed(bool withSound) {
    playRefusal(withSound);
}

// Three rounds of 0.2 seconds to red and 0.2 back make 1.2 seconds, and the label ends up white.
void ResourceNode::blinkRed(const Counter& counter, bool withSound) {
    if (Node* label = getChildByName(counter.labelName))
        label->runAction(
            realTime(repeat(sequence(tintTo(blinkSeconds, colors::red), tintTo(blinkSeconds, colors::white)), 3)));
    playRefusal(withSound);
}

void ResourceNode::blinkZeroFuel() {
    Node* label = getChildByName(fuel.labelName);
    if (!label)
        return;
    // Both halves of the throb are measured from this scale, so a label at 1 swings between 1 and
    // 1.2 and returns to exactly where it began.
    const float rest = label->getScale();
    const auto swell = parallel(tintTo(throbSeconds, colors::red), easeSineOut(scaleTo(throbSeconds, 1.2f * rest)));
    const auto shrink = parallel(tintTo(throbSeconds, colors::white), easeSineIn(scaleTo(throbSeconds, rest)));
    // Goes on without end, 0.8 seconds a throb, under a tag that sets it apart from the label's
    // other actions.
    label->runAction(realTime(forever(sequence(swell, shrink))), zeroFuelTag);
}

} // namespace torvane
