// The birds of one rank, as a carousel that is swiped a page at a time.

#include "shop/UpgradeScene.h"

#include "core/Game.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/HorizontalLayout.h"
#include "engine/widgets/PageView.h"
#include "objects/Frames.h"
#include "player/TookanAvatar.h"
#include "shop/ShopEvents.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ShaderEffect.h"
#include "ui_kit/SpeechBalloon.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace torvane {
namespace {

// Runs the roster as two rows kept in step: an unseen page view that takes the swipes, and a
// visible strip of birds that follows it at a third of its pace. Each page carries a hidden bird
// that tells whose page it is, and the strip's birds are found by the same page index. Every
// frame, update() moves the strip and then sizes and lifts the birds by where they stand on the
// screen. Scrolling locks the buttons; when a page settles, the stats are refreshed and the
// buttons are freed, or the tutorial takes over.
constexpr float pageHeight = 518.4f;
/// Both from the stage's centre.
constexpr float pageViewY = -160;
constexpr float stripY = -150;
// Divides both the holders' width and the strip's pace, so that one page of swiping moves the
// strip by exactly one holder.
constexpr float birdsInView = 3;

constexpr float edgeAvatarScale = 0.75f;
/// How steeply the birds right of the middle climb.
constexpr float climb = 0.28125f;
/// Left clear above the highest bird for the coin count: as much as a 16:9 screen leaves by its right edge, so that
/// on a wider, shallower screen the climb levels off before a bird flies over the coins.
constexpr float roomAboveBirds = 150;
constexpr float reserveDarkness = 3;

constexpr Vec2 exclamationPosition{-170, 50};
constexpr int letsGoVoices = 10;

// The first place is for rank 1, the second for rank 2 and so on; there are as many buttons as
// places.
constexpr Vec2 rankButtonPositions[] = {{331, 90}, {240, 240}, {90, 335}};
constexpr Color emptyRankColor{100, 100, 100};

Size holderSize() {
    return {visibleSize().width / birdsInView, visibleSize().height / 2};
}

bool standsAt(const Value& bird, int rank, int place) {
    return bird["rank"].asInt() == rank && bird["position"].asInt() == place;
}

} // namespace

void UpgradeScene::initTookanPageView() {
    tookanPageView = addChild(PageView::create({visibleSize().width, pageHeight}));
    tookanPageView->setAnchorPoint(0.5f, 0);
    tookanPageView->setPosition(stageCenter() + Vec2{0, pageViewY});
    // Lets touches on the page view go on to what else is there, such as the unlock buttons on the
    // birds.
    tookanPageView->setSwallowTouches(false);
    tookanPageView->setPagingHandler([this](Paging paging) { onPaging(paging); });
    listen(events::updateStats, [this] { updateStats(); });
    listen(events::updateAllSkins, [this] { showNewSkin(); });
}

void UpgradeScene::initTookanLayout() {
    tookanLayout = addChild(HorizontalLayout::create());
    // The left edge is the reference for update(), which sets the strip's x every frame; only the
    // height is fixed here.
    tookanLayout->setAnchorPoint(0, 0);
    tookanLayout->setPositionY(stageCenter().y + stripY);
    tookanLayout->setContentSize(holderSize());
}

void UpgradeScene::createTookanPageViewByRank(int rank) {
    // `currentTookanRank` starts at 0, so the first call for rank 1 does build the roster. A
    // second call for the same rank changes nothing.
    if (std::exchange(currentTookanRank, rank) == rank)
        return;
    tookanPageView->removeAllPages();
    tookanLayout->removeAllChildren();
    // These hold plain pointers to the nodes just removed, so they are emptied along with them.
    avatarHolders.clear();
    tookanAvatars.clear();

    // Searching place by place gives the pages the order of the birds' positions, whatever the
    // map's order. Positions within a rank must be unique and run from 1 without gaps: with 1, 2
    // and 4 the count is 3 and the last bird gets no page.
    for (int place = 1; place <= countTookansOfRank(rank); ++place)
        for (const auto& [birdName, bird] : tookansPlist.asMap())
            if (standsAt(bird, rank, place))
                addRosterPage(birdName);

    if (!saved().isUpgradeFirstTime) {
        // The squad must have at least one bird, as front() is taken unchecked.
        tookanPageView->jumpToPage(getPageOf(levelSquad().front()));
        setUnlockButtonsEnabled(true);
    }
    dispatch(events::updateStats);
}

void UpgradeScene::addRosterPage(const std::string& birdName) {
    // Taken before the page is added, so it is the index the new page will have. The holder, the
    // visible bird and the page are added together to keep that index common to all three.
    const int index = tookanPageView->getPageCount();
    Node* holder = avatarHolders.emplace_back(tookanLayout->addChild(Widget::create()));
    holder->setContentSize(holderSize());
    tookanAvatars.push_back(holder->addChild(makeRosterAvatar(birdName)));

    Node* page = Widget::create();
    page->setName(formatName("widget%d", index));
    tookanPageView->addPage(page);
    // getPageAvatar() finds the bird by this name, so both must use the same format. This one
    // stays when showNewSkin() replaces the visible bird.
    Node* unseen = page->addChild(TookanAvatar::createWithName(birdName, "idle"), formatName("tookan%d", index));
    unseen->setPosition(page->getContentSize().center());
    unseen->setVisible(false);
}

TookanAvatar* UpgradeScene::makeRosterAvatar(const std::string& birdName) {
    TookanAvatar* avatar = TookanAvatar::createWithName(birdName, "idle");
    // Birds outside the level's squad are darkened, but not during the tutorial.
    if (isTutorialFinished() && !isTookanInCurrentLevel(birdName))
        ShaderEffect::darken(avatar)->glProgramState->setUniform(ShaderEffect::darkness, reserveDarkness);
    if (isTookanLocked(birdName))
        avatar->addChild(makeUnlockButton(), "unlockButton");
    return avatar;
}

void UpgradeScene::showNewSkin() {
    const int page = getShownPage();
    tookanAvatars[page]->removeFromParent();
    // The old bird is already gone, so its entry must be replaced at once, before update() walks
    // the list. The new one gets its scale and height on the next frame, and any unlock button it
    // has follows the present lock.
    tookanAvatars[page] = avatarHolders[page]->addChild(makeRosterAvatar(getShownTookanName()));
    setUnlockButtonsEnabled(!inputLocked);
    updateMagazineAvatars();
}

void UpgradeScene::onPaging(Paging paging) {
    if (paging == Paging::scrolling)
        setButtonsEnabled(false);
    else
        onPageSettled();
}

void UpgradeScene::onPageSettled() {
    setUnlockButtonsEnabled(true);
    if (const std::string birdName = getShownTookanName(); isTookanInCurrentLevel(birdName)) {
        showBalloon(randomElement(exclamationTexts), exclamationPosition);
        // The voices are numbered from 0 to 9, so each bird that can be in a squad needs all ten
        // sounds.
        playSound(fmt::format("tookans/{}_letsgo_{}", birdName, randomInt(0, letsGoVoices - 1)));
    }
    // Sent before the check for a held bird, so the stat panel follows the roster during a drag as
    // well. The other buttons are then left as they are.
    dispatch(events::updateStats);

    if (isTookanHeld)
        return;
    if (isTutorialFinished())
        setButtonsEnabled(true);
    else
        guideAfterSwipe();
}

void UpgradeScene::showBalloon(std::string_view text, Vec2 place) {
    Node* avatar = getShownAvatar();
    // Removes the last balloon first, or quick swipes back to the same bird would pile them up.
    avatar->removeChildByName("balloon");
    // Behind the bird, whose face it would hide.
    Node* balloon = avatar->addChild(SpeechBalloon::create(text, "BMFont", 1), -1, "balloon");
    balloon->setPosition(place);
    // The balloon also takes on the bird's scale: at 2 in the middle it appears at 0.8.
    balloon->setScale(0.4f);
}

void UpgradeScene::update(float /*dt*/) {
    // A bird stands at its holder's left edge. On a screen 1800 wide, page 1 puts the container at
    // -1800 and the strip at 900 - 600 = 300, so the second bird, 600 further on, is at 900, the
    // middle. This comes before the scaling below, which reads the birds' world positions.
    tookanLayout->setPositionX(stageCenter().x + tookanPageView->getInnerContainer()->getPositionX() / birdsInView);
    checkIfTouchHoldHasStarted();
    if (isTookanHeld)
        scaleHeldTookanByDistanceFromMagazine();
    manageTookanAvatarScaleAndPosWhenScrolling();
}

void UpgradeScene::manageTookanAvatarScaleAndPosWhenScrolling() {
    const float width = visibleSize().width;
    // The strip's own height is taken off because the birds' y is measured within it. At a height
    // of 1200 with the centre at 600, the strip is at 450 and the ceiling is 1200 - 150 - 450 =
    // 600.
    const float ceiling = visibleSize().height - roomAboveBirds - (stageCenter().y + stripY);
    for (int page = 0; page < std::ssize(tookanAvatars); ++page) {
        // A bird being dragged or on its way back is left alone, or its place and size would be
        // overwritten every frame.
        if ((isTookanHeld || isHeldTookanReturning) && page == heldTookanIndex)
            continue;
        Node* avatar = tookanAvatars[page];
        const float x = avatar->getWorldPosition().x;
        // This is 1 in the middle of the screen and 0 at both edges. With a page at rest, the
        // neighbours stand a sixth of the width from the edges, where it is 0.25, so their scale
        // is 0.75 + 1.25 * 0.25 = 1.0625.
        const auto nearness = static_cast<float>(std::pow(std::sin(std::numbers::pi * x / width), 2));
        avatar->setScale(mix(edgeAvatarScale, centredAvatarScale, nearness));
        // Birds left of the middle stay at 288. On the right they rise with distance: 1024 past
        // the middle adds 288, which makes 576 unless the ceiling is lower.
        avatar->setPositionY(std::min(avatarRestPosition.y + climb * std::max(x - width / 2, 0.0f), ceiling));
    }
}

void UpgradeScene::createTookanRankButtons() {
    Node* drum = addChild(Sprite::create("tookan_magazine.png"));
    drum->setAnchorPoint(1, 0);
    // Mirrored about its right-hand anchor at x = 0, so the picture extends to the right and fills
    // the bottom left corner.
    drum->setScaleX(-1);

    for (int rank = 1; const Vec2 place : rankButtonPositions) {
        const bool hasBirds = rank == 1 || countTookansOfRank(rank) > 0;
        Button* button =
            addChild(makeButton("tookan_level_button.png", place, [this, rank] { createTookanPageViewByRank(rank); }),
                     formatName("rank%dButton", rank));
        Label* title = Label::create(formatName("Rank%d", rank), fonts::english, 60);
        title->setColor(hasBirds ? colors::black : emptyRankColor);
        title->setScale(0.75f);
        button->setTitleLabel(title);
        button->setEnabled(hasBirds);
        // A disabled button lets touches through to what lies under it.
        if (!hasBirds)
            addChild(makeTouchEater("tookan_level_button.png", place));
        ++rank;
    }
}

int UpgradeScene::getShownPage() const {
    // A negative index becomes 0, so 0 does not prove that there is a page. getShownTookanName()
    // checks for an empty roster first.
    return std::max(tookanPageView->getCurrentPageIndex(), 0);
}

TookanAvatar* UpgradeScene::getPageAvatar(int page) const {
    return tookanPageView->getPage(page)->getChildByName<TookanAvatar>(formatName("tookan%d", page));
}

std::string UpgradeScene::getShownTookanName() const {
    return tookanAvatars.empty() ? "" : getPageAvatar(getShownPage())->properties.name;
}

int UpgradeScene::getPageOf(const std::string& birdName) const {
    // Right only while positions run without gaps from 1, as the pages are built in that order.
    return tookansPlist[birdName]["position"].asInt() - 1;
}

int UpgradeScene::countTookansOfRank(int rank) const {
    const auto isOfRank = [rank](const auto& entry) { return entry.second["rank"].asInt() == rank; };
    return static_cast<int>(std::ranges::count_if(tookansPlist.asMap(), isOfRank));
}

std::string UpgradeScene::returnTookanNameByRankAndPos(int rank, int place) const {
    // The search does not stop at a match, so if two birds shared a place the later one in the map
    // would be returned.
    std::string found;
    for (const auto& [birdName, bird] : tookansPlist.asMap())
        if (standsAt(bird, rank, place))
            found = birdName;
    return found;
}

const std::vector<std::string>& UpgradeScene::levelSquad() {
    return game().levelSquads.at(game().currentLevel);
}

bool UpgradeScene::isTookanInCurrentLevel(const std::string& birdName) {
    return std::ranges::count(levelSquad(), birdName) > 0;
}

} // namespace torvane
