// The panel with the shown bird's three stats, and buying their upgrades.

#include "shop/UpgradeScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "objects/Frames.h"
#include "player/TookanAvatar.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/CoinParticle.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/ResourceNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane {
namespace {

// Shows the three stats of the bird in view and sells their upgrades. The add methods each build
// one column and leave its widgets in statRows, apart from the plain bar frames; updateStats then
// fills them from tookanStatData, a working copy of the saved levels. The columns and the copy
// must therefore exist before updateStats runs. A purchase raises the level in the copy, moves the
// coins, redraws the panel and then writes the level back to the save. Stats count from 1, while
// rows and arrays count from 0.
struct StatLayout {
    int stat;
    int lastLevel;
    float percentPerLevel;
    /// Each within its column.
    float labelY;
    float infoY;
    Vec2 button;
    float barY;
    float barSlope;
    std::string_view barSuffix;
};

// The entries must stay in stat order, because showOffer finds its layout by stat - 1. The third
// value is the bar's percentage for one level: at 33, level 2 fills 66 percent.
constexpr StatLayout layouts[statsPerTookan] = {
    {1, lastStatLevels[0], 5, 0, 0, {0, 0}, -224, -3.2f, ".png"},
    {2, lastStatLevels[1], 5, -112, -110, {-3, -114}, -338, -4, ".png"},
    {3, lastStatLevels[2], 33, -224, -220, {-4, -228}, -450, -5, "_3.png"},
};

// These names are the keys of tookanStatData. A bird missing here would make the later lookups
// with at() throw.
constexpr const char* tookanNames[] = {"parsia",        "parsiaII",    "sabzeGhaba", "gholChomagh",
                                       "gholChomaghII", "sorkheSavar", "nokBala",    "nokBalaII",
                                       "ghatreTala",    "cheshZagh",   "saba"};

constexpr Color priceColor{255, 200, 0};
constexpr float firstShortenedPrice = 10000;
constexpr int blinkTag = 961;
constexpr ColorF upgradeGreen{0, 1, 0, 1};
constexpr ColorF unlockGold{1, 0.78f, 0, 1};

constexpr int happyTexts = 3;
constexpr int happyVoices = 5;
constexpr int winsBeforeVideoOffer = 10;
constexpr float videoOfferDelay = 0.5f;

Label* makeFigures(float fontSize, float y) {
    Label* label = Label::create("", fonts::stats, fontSize);
    label->setAnchorPoint(0, 0.5f);
    label->setPositionY(y);
    return label;
}

std::string priceText(float price) {
    // Only the text is shortened, not the sum charged: 9999 stays "9999", 10000 becomes "10K" and
    // 12600 becomes "13K".
    return price >= firstShortenedPrice ? fmt::format("{:.0f}K", price / 1000) : fmt::format("{:.0f}", price);
}

void startBlinking(Node& button) {
    // The panel is refreshed often, so a button that already blinks is left alone; a second tint
    // on top would fight with the first.
    if (button.getActionByTag(blinkTag))
        return;
    Action* blinking = button.runAction(
        forever(sequence(easeSineIn(tintTo(0.7f, {200, 200, 200})), easeSineOut(tintTo(0.7f, colors::white)))),
        blinkTag);
    // A head start keeps the buttons out of step.
    for (int steps = randomInt(0, 100); steps > 0; --steps)
        blinking->step(0.1f);
}

void stopBlinking(Node& button) {
    // This ends every action on the button, not just the blinking. The tint may stop halfway,
    // hence the return to white.
    button.stopAllActions();
    button.setColor(colors::white);
}

const TookanAvatar::tookanStat& describe(const TookanAvatar& avatar, int stat) {
    const auto& bird = avatar.properties;
    // Any number other than 1 or 2 gives the third stat. The result refers into the avatar and
    // must not be kept longer than it.
    return stat == 1 ? bird.stat1 : stat == 2 ? bird.stat2 : bird.stat3;
}

} // namespace

void UpgradeScene::createTookanStatData() {
    for (const char* birdName : tookanNames)
        std::ranges::copy(saved().statsOf(birdName), tookanStatData[birdName].begin());
}

Node* UpgradeScene::addStatColumn(std::string_view columnName, Vec2 offset, float slope) {
    Node* column = addChild(Node::create(), columnName);
    column->setPosition(stageCenter() + offset);
    column->setSkew({0, slope});
    return column;
}

void UpgradeScene::addStatLabels() {
    Node* column = addStatColumn("statNode", {-480, -180}, -12);
    for (const StatLayout& layout : layouts)
        statRows[layout.stat - 1].abbreviation =
            column->addChild(makeFigures(110, layout.labelY), formatName("stat%dLabel", layout.stat));
}

void UpgradeScene::addStatInfoButtons() {
    Node* column = addStatColumn("statInfoNode", {-545, -180});
    for (const StatLayout& layout : layouts) {
        // The number is copied into the handler, which is called long after the loop's layout
        // reference is gone.
        const auto explain = [this, stat = layout.stat] { showStatInfoByNumber(stat); };
        statRows[layout.stat - 1].infoButton =
            column->addChild(makeButton("stat_info_normal.png", {0, layout.infoY}, explain),
                             formatName("stat%dInfoButton", layout.stat));
    }
}

void UpgradeScene::addUpgradePriceValueLabels() {
    Node* column = addStatColumn("priceNode", {315, -215}, 11);
    for (const StatLayout& layout : layouts) {
        Label* price = column->addChild(makeFigures(100, layout.labelY), formatName("priceStat%d", layout.stat));
        price->setColor(priceColor);
        price->setScale(0.9f);
        statRows[layout.stat - 1].price = price;
    }
}

void UpgradeScene::addStatUpgradeButtons() {
    Node* column = addStatColumn("statButtonNode", {145, -216});
    for (const StatLayout& layout : layouts) {
        const auto buy = [this, stat = layout.stat] { runUpgradeButtonActionByNumber(stat); };
        Button* button = column->addChild(makeButton("stat_button.png", layout.button, buy, heavyClick),
                                          formatName("stat%dButton", layout.stat));
        button->setDisabledPicture("stat_button_disabled.png");
        statRows[layout.stat - 1].button = button;
    }
}

void UpgradeScene::addStatBar() {
    Node* column = addStatColumn("barNode", {-164, 12});
    for (const StatLayout& layout : layouts) {
        // The stem is taken by value, so appending changes a copy: "stat_bar" becomes
        // "stat_bar.png" for the first two stats and "stat_bar_3.png" for the third.
        const auto picture = [&](std::string stem) { return stem.append(layout.barSuffix); };
        StatRow& row = statRows[layout.stat - 1];
        Node* frame = column->addChild(Sprite::create(picture("stat_bar_empty")));
        row.track =
            column->addChild(LoadingBar::create(picture("stat_bar_max"), 0), formatName("stat%dBarMax", layout.stat));
        row.bar = column->addChild(LoadingBar::create(picture("stat_bar"), 0), formatName("stat%dBar", layout.stat));
        for (Node* layer : std::initializer_list<Node*>{frame, row.track, row.bar}) {
            layer->setAnchorPoint(0, 0.5f);
            // All three layers take their left edge from the frame's width, so they line up and
            // fill from the same point. A frame 400 wide puts that edge at -200.
            layer->setPosition(-frame->getContentSize().width / 2, layout.barY);
            layer->setSkew({0, layout.barSlope});
        }
    }
}

void UpgradeScene::updateStats() {
    // Page and rank are kept in the game object, outside this scene, on each refresh.
    game().upgradePageIndex = getShownPage();
    game().upgradeTookanRank = currentTookanRank;

    const std::string birdName = getShownTookanName();
    // An empty name means that no bird is in view. The texts are then blanked and the bars emptied
    // without looking up an avatar or a level, which would fail.
    const bool hasBird = !birdName.empty();
    playerName->setString(hasBird ? game().getText("tookan_name_" + birdName) : "");
    for (const StatLayout& layout : layouts) {
        const StatRow& row = statRows[layout.stat - 1];
        row.abbreviation->setString(hasBird ? describe(*getPageAvatar(getShownPage()), layout.stat).abbr : "");
        row.track->setPercent(hasBird ? 100 : 0);
        row.bar->setPercent(hasBird ? layout.percentPerLevel * static_cast<float>(getShownLevel(layout.stat)) : 0);
        showOffer(layout.stat);
    }
}

void UpgradeScene::showOffer(int stat) {
    const StatRow& row = statRows[stat - 1];
    const std::string birdName = getShownTookanName();
    // Each condition guards the next: the level is read only for an unlocked bird, and the price
    // is asked only below the last level. A locked bird thus shows no price and a full stat shows
    // "FULL".
    const bool isAvailable = !birdName.empty() && !isTookanLocked(birdName);
    const bool isForSale = isAvailable && getShownLevel(stat) < layouts[stat - 1].lastLevel;
    const bool isAffordable = isForSale && getExactPrice(stat) <= static_cast<float>(saved().coins);

    row.price->setString(isForSale ? priceText(getExactPrice(stat)) : isAvailable ? "FULL" : "");
    // A button the player cannot afford stays enabled, with another picture, so that pressing it
    // can bring up the message about missing money.
    row.button->setEnabled(isForSale);
    row.button->setNormalPicture(isAffordable ? "stat_button.png" : "stat_button_no_money.png");
    if (isAffordable)
        startBlinking(*row.button);
    else
        stopBlinking(*row.button);
}

int UpgradeScene::getShownLevel(int stat) const {
    // Needs a bird in view, since at() throws for an unknown name.
    return tookanStatData.at(getShownTookanName()).at(stat - 1);
}

float UpgradeScene::getExactPrice(int stat) const {
    // The price function is given the present level, so the result is the cost of the step from
    // there to the next one.
    return game().statPriceFunctions.at(getShownTookanName()).at(stat - 1)(getShownLevel(stat));
}

int UpgradeScene::getUpgradePrice(int stat) const {
    // The fraction is cut off, not rounded: 149.9 becomes 149.
    return static_cast<int>(getExactPrice(stat));
}

void UpgradeScene::showStatInfoByNumber(int stat) {
    if (tookanAvatars.empty())
        return;
    const std::string text = game().getText("info_" + describe(*getPageAvatar(getShownPage()), stat).name);
    MessageNode* info =
        showMessage(MessageNode::createWithMessage(text, ByLanguage{HAlign::left, HAlign::right}.current()));
    if (game().getLanguage() == e_persian) {
        info->messageLabel->setFontSize(80);
        info->messageLabel->setLineHeight(160);
        info->setTitle(game().getText("info_title"));
    }
}

void UpgradeScene::runUpgradeButtonActionByNumber(int stat) {
    // A finger may have rested on the button while another turned the roster to a bird whose stat is full.
    if (!getUpgradeButton(stat)->isEnabled())
        return;
    if (saved().coins < getUpgradePrice(stat))
        showNotEnoughMoneyMessage();
    else
        buyUpgrade(stat);
    // Runs after a refused purchase too, so a player short of coins is still led on to the next
    // button.
    if (!isTutorialFinished())
        guideAfterUpgrade(stat);
}

void UpgradeScene::buyUpgrade(int stat) {
    addUpgradeParticleByStatNumber(stat);
    showBalloon(game().getText(formatName("exclamation_happy_%d", randomInt(0, happyTexts - 1))), remarkPosition);

    const std::string birdName = getShownTookanName();
    // The price depends on the level, so it has to be read before the level goes up; read
    // afterwards, it would be that of the following upgrade.
    const int price = getUpgradePrice(stat);
    ++tookanStatData.at(birdName)[stat - 1];
    saved().coins.add(-price);
    saved().upgradeSpentCoins.add(price);
    resourceNode->updateValues(false, false);
    // Must come after the level and the coins have changed, because the bar, the price and the
    // button's state are worked out from both.
    updateStats();
    updateGameData(birdName, stat);
    playSound(fmt::format("tookans/{}_happy_{}", birdName, randomInt(0, happyVoices - 1)));

    // The exchange returns the old flag and sets it in one go, so the offer comes once for this
    // scene. It is not reached before the tenth unique win, so earlier purchases do not use the
    // offer up.
    if (saved().totalNumberOfUniqueWins >= winsBeforeVideoOffer && !std::exchange(isVideoOfferShown, true))
        runAction(after(videoOfferDelay, [this] { showVideoMessage(); }));
}

void UpgradeScene::addUpgradeParticleByStatNumber(int stat) {
    // Stat 0 stands for the unlocking of the whole bird: the burst comes from the avatar and is
    // gold. The cast gives both branches a common pointer type.
    const Node* source = stat == 0 ? static_cast<Node*>(getPageAvatar(getShownPage())) : statRows[stat - 1].bar;
    addChild(CoinParticle::create(20, 30, false, stat == 0 ? unlockGold : upgradeGreen, "circle.png"))
        ->setPosition(source->convertToWorldSpace({}) + source->getContentSize().center());
}

void UpgradeScene::updateGameData(const std::string& birdName, int stat) {
    // Saves this one stat, so a change to several needs a call for each.
    saved().statsOf(birdName)[stat - 1].store(tookanStatData.at(birdName)[stat - 1]);
}

} // namespace torvane
