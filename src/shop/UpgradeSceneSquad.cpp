// The drum in the corner: the level's squad, the go button, and dragging a bird onto a slot.

#include "shop/UpgradeScene.h"

#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/PageView.h"
#include "objects/Frames.h"
#include "player/TookanAvatar.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/PoofParticle.h"

#include <algorithm>

namespace torvane {
namespace {

// Shows the level's squad beside the go button and lets the player hold a roster bird, drag it and
// drop it on a slot. The touch callbacks record where and when the finger went down;
// checkIfTouchHoldHasStarted later turns a long enough touch into a hold, and lifting the finger
// drops the bird on the nearest slot or sends it back to the roster. The flags isTouchHoldTiming,
// isTouchHoldStarted, isTookanHeld and isHeldTookanReturning carry the state between these steps.
// Slot numbers count from 1 while the slots vector counts from 0.
constexpr Vec2 slotPositions[] = {{1717, 101}, {1803, 250}, {1951, 335}};
constexpr float pressedAvatarScale = 1.3f;

/// In milliseconds.
constexpr float touchHoldDelay = 150;
/// In screen pixels.
constexpr float touchMoveTolerance = 300;

constexpr float heldZOrder = 1000;
/// The share of the way to the finger that a held bird goes in a frame.
constexpr float followShare = 0.1f;
// A held bird closer than this to the corner keeps scale 1; beyond it the bird grows.
constexpr float drumRadius = 330;
constexpr float largestHeldScale = 2.5f;
// A finger lifted this far or farther from every slot hits none of them.
constexpr float dropReach = 300;
constexpr std::string_view joiningRemarks[] = {"LET'S ROLL!", "I'M BORED!", "LET'S POP 'EM!"};

/// Milliseconds by the frames shown, so that a recorded game replays alike.
double getCurrentTime() {
    return 1000.0 * static_cast<double>(director().getFrameCount()) * director().getFrameInterval();
}

} // namespace

void UpgradeScene::createGoButton() {
    goButton = addChild(Button::create("go_button.png"), "goButton");
    goButton->setPosition(visibleSize().width, 0);
    makeWayOut(goButton, Screen::game);

    Label* title = localizedLabel(game().getText("go_button"), {80, 120});
    goButton->setTitleLabel(title);
    title->setPosition(200, 370);
    title->setRotation(-45);
    title->setColor(colors::black);
    title->runAction(pulseTo(1.25f));
}

void UpgradeScene::createSelectedTookanSlotsAndAvatars() {
    // The go button's square reaches under the slots, and must not be hit through an empty one.
    for (const Vec2 place : slotPositions)
        addChild(makeTouchEater("mark.png", place));

    for (int slot = 1; const std::string& birdName : levelSquad()) {
        Node* node = addChild(Node::create(), formatName("slot%d", slot));
        node->setPosition(slotPositions[slot - 1]);
        Button* button = node->addChild(makeTouchEater("mark.png", {}), formatName("slot%dButton", slot));
        button->setPressedPicture("black.png");
        button->setScale(0.7f);
        // The avatar is looked up at the time of the press, not captured, because seatTookan
        // replaces it. Any press state other than began or moved sets the scale back to 1, so a
        // touch that ends in another way does not leave the bird enlarged.
        button->setTouchHandler([this, slot, birdName](Press press) {
            if (press == Press::ended)
                tookanPageView->scrollToPage(getPageOf(birdName));
            if (press != Press::moved)
                slots[slot - 1].avatar->setScale(press == Press::began ? pressedAvatarScale : 1);
        });
        // The entry has to exist before seatTookan, which indexes slots by number and takes the
        // null avatar to mean an empty seat.
        slots.push_back({.node = node, .avatar = nullptr, .button = button});
        seatTookan(slot++, birdName);
    }
}

void UpgradeScene::seatTookan(int slot, const std::string& birdName) {
    SquadSlot& seat = slots[slot - 1];
    // The new avatar is made before the old one is removed, because updateMagazineAvatars passes a
    // name that belongs to the old avatar.
    TookanAvatar* avatar = TookanAvatar::createWithName(birdName, "idle");
    if (seat.avatar)
        seat.avatar->removeFromParent();
    seat.avatar = seat.node->addChild(avatar, formatName("selectedTookanAvatar%d", slot));
}

// Builds every avatar anew under the name it already has, so the seating stays the same.
void UpgradeScene::updateMagazineAvatars() {
    for (int slot = 1; slot <= std::ssize(slots); ++slot)
        seatTookan(slot, slots[slot - 1].avatar->properties.name);
}

Button* UpgradeScene::getSlotButton(int slot) const {
    // Gives null for a number outside the filled slots, so callers have to check the result.
    return slot >= 1 && slot <= std::ssize(slots) ? slots[slot - 1].button : nullptr;
}

void UpgradeScene::addTouchHoldManager() {
    const auto began = [this](const Touch& touch) {
        touchStartLocation = currentTouchLocation = touch.location;
        touchStartLocationInView = touch.locationInView;
        touchStartTime = getCurrentTime();
        isTouchHoldTiming = true;
        return true;
    };
    const auto moved = [this](const Touch& touch) {
        currentTouchLocation = touch.location;
        // Straying too far cancels the hold for this touch, and coming back does not restart it.
        // Once a hold has begun the timing flag is already false, so a long drag is not affected.
        if (touch.locationInView.distanceTo(touchStartLocationInView) > touchMoveTolerance)
            isTouchHoldTiming = false;
    };
    const auto ended = [this](const Touch& touch) {
        currentTouchLocation = touch.location;
        isTouchHoldTiming = isTouchHoldStarted = false;
        if (isTookanHeld)
            dropHeldTookan();
    };
    touchHoldListener = listenToTouches({.began = began, .moved = moved, .ended = ended, .order = TouchOrder::first});
}

void UpgradeScene::removeTouchHoldManager() {
    removeTouchListener(std::exchange(touchHoldListener, nullptr));
}

void UpgradeScene::checkIfTouchHoldHasStarted() {
    // Time is only compared here, so this has to be called repeatedly while the finger is down. At
    // 60 frames a second, ten frames make about 167 ms and pass the limit of 150.
    if (!isTouchHoldTiming || isTouchHoldStarted || getCurrentTime() - touchStartTime <= touchHoldDelay)
        return;
    isTouchHoldTiming = false;
    // Set even if no bird is picked up below, so one touch gets one try.
    isTouchHoldStarted = true;
    checkIfTookanHoldHasStarted();
}

void UpgradeScene::checkIfTookanHoldHasStarted() {
    if (!isSquadEditEnabled || isTookanHeld || tookanAvatars.empty())
        return;
    // The touch must have begun in a box a quarter of the screen wide and high, centred on the
    // bird: 480 by 270 on a 1920 by 1080 screen.
    const Size grip = visibleSize() * 0.25f;
    const Rect reach{getShownAvatar()->getWorldPosition() - grip.center(), grip};
    if (!reach.contains(touchStartLocation) || isTookanLocked(getShownTookanName()))
        return;
    if (isTookanInCurrentLevel(getShownTookanName())) {
        refuseSquadMember();
        return;
    }
    // Remembered so that dropHeldTookan sends home the same bird that was picked up.
    heldTookanIndex = getShownPage();
    isTookanHeld = true;
    setButtonsEnabled(false);
    tookanPageView->setTouchEnabled(false);
    tookanPageView->scrollToPage(heldTookanIndex);
    getShownAvatar()->setGlobalZOrder(heldZOrder);
    playSound("cork");
}

void UpgradeScene::scaleHeldTookanByDistanceFromMagazine() {
    Node* avatar = getShownAvatar();
    const Vec2 where = avatar->getWorldPosition();
    // The step is worked out in world space and converted for the parent. A finger 100 away is 90
    // away after one call and 81 after two.
    avatar->setPosition(avatar->getParent()->convertToNodeSpace(mix(where, currentTouchLocation, followShare)));

    // With a half diagonal of 1101, a bird 715 from the corner is (715 - 330) / (1101 - 330),
    // about half of the way, and gets a scale of about 1.75.
    const float fromCorner = where.distanceTo({visibleSize().width, 0});
    const float halfDiagonal = visibleSize().center().length();
    avatar->setScale(
        mix(1, largestHeldScale, std::clamp((fromCorner - drumRadius) / (halfDiagonal - drumRadius), 0.0f, 1.0f)));
}

void UpgradeScene::dropHeldTookan() {
    isTookanHeld = false;
    isHeldTookanReturning = true;
    const int slot = tookanReleaseButtonNumber(currentTouchLocation);
    const IntervalPtr wayHome =
        slot != 0 && replaceSlotByNumber(slot)
            ? sequence(parallel(hide(), fadeOut(0.01f), scaleTo(0.01f, centredAvatarScale), place(avatarRestPosition)),
                       show(), fadeIn(0.34f))
            : parallel(easeElasticOut(moveTo(0.35f, avatarRestPosition)), scaleTo(0.35f, centredAvatarScale));
    // Undoes what picking the bird up changed, but only after the way home, so no second hold or
    // swipe can disturb the returning bird.
    const auto arrive = [this](Node& avatar) {
        avatar.setGlobalZOrder(0);
        isHeldTookanReturning = false;
        setButtonsEnabled(true);
        tookanPageView->setTouchEnabled(true);
    };
    tookanAvatars[heldTookanIndex]->runAction(sequence(wayHome, callWith(arrive)));
}

int UpgradeScene::tookanReleaseButtonNumber(Vec2 point) const {
    int nearest = 0;
    float shortest = dropReach;
    for (int slot = 1; slot <= std::ssize(slots); ++slot) {
        // The comparison is strict, so of two slots equally near the lower number wins.
        if (const float distance = slots[slot - 1].node->getWorldPosition().distanceTo(point); distance < shortest) {
            shortest = distance;
            nearest = slot;
        }
    }
    return nearest;
}

// Only the picture in the slot changes: the level is still flown by its own squad.
bool UpgradeScene::replaceSlotByNumber(int slot) {
    const std::string birdName = getShownTookanName();
    if (isTookanInCurrentLevel(birdName)) {
        refuseSquadMember();
        slots[slot - 1].avatar->setScale(1);
        return false;
    }
    if (isTookanLocked(birdName))
        return false;

    seatTookan(slot, birdName);
    Node* poof = slots[slot - 1].node->addChild(PoofParticle::create(70, 0.05f, 1000, 0.5f, {30, 10}));
    poof->setScale(4);
    poof->setPosition(15, 10);
    playSound("poof");
    showBalloon(randomElement(joiningRemarks), remarkPosition);
    return true;
}

void UpgradeScene::refuseSquadMember() {
    playSound("error");
    showBalloon("I'M ALREADY IN!", remarkPosition);
}

} // namespace torvane
