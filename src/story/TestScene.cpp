/*
 * Shows two scroll views side by side and keeps both filled. init builds them before it adds
 * cards, as addButton needs the container and the margin. A tap on a card runs its action.
 * addToLog gathers text and raises a countdown, which update lowers frame by frame; at zero,
 * refreshLog lays the whole log out, once for a burst of entries.
 */
#include "story/TestScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace torvane {
namespace {

constexpr std::string_view font = "arial.ttf";
constexpr float textSize = 50;
constexpr float titleSize = 100;
constexpr float buttonHeight = 200;
constexpr float descriptionHeight = 150;
constexpr Color restingGrey{50, 50, 50};
constexpr Color pressedGrey{150, 150, 150};
/// How far a finger may wander and still tap.
constexpr float tapSlack = 20;

/// A button whose handler also learns where the finger is.
class TrackingButton : public Button {
public:
    // Must be set before the first press, since calling an empty std::function throws.
    std::function<void(Press, const Touch&)> onPress;

private:
    void handlePress(Press press, const Touch& touch) override { onPress(press, touch); }
    bool answersPresses() const override { return true; }
};

Size halfScreen() {
    return {visibleSize().width / 2, visibleSize().height};
}

float heightOfLines(const Label& label, int lines) {
    return std::ceil(label.getLineHeight()) * static_cast<float>(lines);
}

} // namespace

void TestScene::init() {
    // Comes first because it sets margin, on which addLogScrollView and the cards rely.
    addButtonsScrollView();
    addLogScrollView();
    logAdEvents();
    addAdManagerButtons();
    addRewardedVideoButtons();
    addInterstitialButtons();
    addStoreButtons();
    scheduleUpdate();
}

float TestScene::columnWidth() const {
    return halfScreen().width - 2 * margin;
}

void TestScene::addButtonsScrollView() {
    margin = visibleSize().width / 50;
    buttonsScrollView = addChild(ScrollView::create(halfScreen()), "buttons");
    buttonsScrollView->setBackgroundColor({0, 0, 50});
    buttonsScrollView->setAnchorPoint(1, 1);
    buttonsScrollView->setPosition(visibleSize().width, visibleSize().height);
    buttonsScrollView->setScrollBarAlwaysShown(true);

    buttonsContainer = buttonsScrollView->getInnerContainer()->addChild(Node::create());
    buttonsContainer->setAnchorPoint(0, 1);
    buttonsContainer->setPositionY(visibleSize().height);
}

void TestScene::addLogScrollView() {
    logScrollView = addChild(ScrollView::create(halfScreen()), "log");
    logScrollView->setBackgroundColor({50, 0, 0});
    logScrollView->setAnchorPoint(0, 0);

    logText = "LOG \n======";
    logLabel = logScrollView->getInnerContainer()->addChild(Label::create(logText, font, textSize));
    logLabel->setDimensions({columnWidth(), heightOfLines(*logLabel, logLabel->getLineCount()) / 2});
    logLabel->setAnchorPoint(0, 1);
    logLabel->setPosition(margin, visibleSize().height - margin);
    logLabel->setAlignment(HAlign::left, VAlign::top);
}

void TestScene::addButton(std::string_view title, std::string_view description, std::function<void()> action) {
    const float cardHeight = descriptionHeight + buttonHeight + 2 * margin;
    Node* card = buttonsContainer->addChild(Node::create(), title);
    card->setContentSize({halfScreen().width, cardHeight});
    card->setAnchorPoint(0, 1);

    Label* label = card->addChild(Label::create(description, font, textSize));
    label->setDimensions({columnWidth(), descriptionHeight});
    label->setAnchorPoint(0, 0);
    label->setPosition(margin, buttonHeight + margin);
    label->setAlignment(HAlign::center, VAlign::top);
    card->addChild(createTestButton(title, std::move(action)), "button");

    // Counts the cards already in buttonNodes, so push_back comes last, and all cards must share
    // one height. With a margin of 40 a card is 430 high; the third has 860 of cards above it, and
    // the list needs 860 + 430 + 80 = 1370.
    const float cardsAbove = cardHeight * static_cast<float>(buttonNodes.size());
    const float listHeight = std::max(cardsAbove + cardHeight + 2 * margin, visibleSize().height);
    card->setPositionY(-cardsAbove - margin);
    // Cards hang down from the container's origin at negative heights, so raising the origin to
    // the new top moves the earlier cards along with it.
    buttonsContainer->setPositionY(listHeight);
    buttonsScrollView->setInnerHeight(listHeight);
    buttonNodes.push_back(card);
}

Button* TestScene::createTestButton(std::string_view title, std::function<void()> action) {
    auto* button = make<TrackingButton>("solid.png", "solid.png");
    const Size picture = button->getContentSize();
    // The touch is left for the scroll view too, so a drag that starts on a button can scroll the
    // list.
    button->setSwallowTouches(false);
    button->setColor(restingGrey);
    button->setCascadeColorEnabled(false);
    button->setAnchorPoint(0, 0);
    button->setPositionX(margin);
    button->setScale(columnWidth() / picture.width, buttonHeight / picture.height);

    Label* label = button->addChild(Label::create(title, font, titleSize));
    label->setPosition(picture.center());
    // Undoes the button's uneven stretch, which would otherwise distort the title.
    label->setScale(1 / button->getScaleX(), 1 / button->getScaleY());

    button->onPress = [this, button, action = std::move(action)](Press press, const Touch& touch) {
        if (press == Press::moved) {
            // Once set, it stays set until the press is over: a finger that goes 30 away and comes
            // back does not tap.
            touchMoved = touchMoved || touch.startLocation.distanceTo(touch.location) > tapSlack;
            return;
        }
        if (press == Press::ended && !touchMoved)
            action();
        // Every press but a move gets here, so the end of a drag restores the colour too, though
        // it runs no action.
        button->setColor(press == Press::began ? pressedGrey : restingGrey);
        touchMoved = false;
    };
    return button;
}

void TestScene::addToLog(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first pass measures the text and uses the argument list up, hence the second va_start. A
    // negative result, which reports an error, becomes an empty message.
    std::string message(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size() + 1, format, arguments);
    va_end(arguments);

    writeLog(LogLevel::debug, message);
    logText += '\n' + message + '\n';
    // update takes one off per frame, so a single entry shows after two frames, and three at once
    // after six.
    logRefreshCountdown += 2;
}

void TestScene::update(float) {
    if (logRefreshCountdown > 0 && --logRefreshCountdown == 0)
        refreshLog();
}

void TestScene::refreshLog() {
    // The string goes in first, as the line count below is taken from the new text.
    logLabel->setString(logText);
    const float height = std::max(heightOfLines(*logLabel, logLabel->getLineCount() + 1), visibleSize().height);
    logLabel->setDimensions({columnWidth(), height});
    logLabel->setPositionY(height - margin);
    logScrollView->setInnerHeight(height);
    logScrollView->jumpToBottom();
}

} // namespace torvane
