/*
 * Offers the level's coins and bonus a second time in exchange for a rewarded video. Everything is
 * built unseen and untouchable in init, and addwatchAdForDoubleAction brings it out after a wait.
 * A tap only requests the video; the payment hangs on onRewardedVideoFinished, whose listener
 * calls grant. One of two layouts places the label and the button, with positions chosen by
 * language.
 */
#include "gameplay/hud/DoubleBonusOffer.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "gameplay/hud/LevelResults.h"
#include "objects/Stage.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/ResourceNode.h"
#include "ui_kit/VideoOffer.h"

namespace torvane {

void DoubleBonusOffer::init(Node& hud, Layout layout) {
    watchButton = createWatchButton(hud);
    watchButton->setScale(0.78f);
    watchButton->setOpacity(0);
    watchButton->setTouchEnabled(false);
    // The layout creates doubleLabel and places the button, so the button has to exist before it
    // and the label's settings have to follow it.
    if (layout == Layout::boss)
        layOutForBoss();
    else
        layOutOrdinary();
    doubleLabel->setAlignment(HAlign::center);
    doubleLabel->setOpacity(0);
    addChild(doubleLabel, "doubleLabel");
    addChild(watchButton, "watchButton");
    addRewardedVideoSeenListener(hud);
}

Button* DoubleBonusOffer::createWatchButton(Node& hud) {
    return makeButton("video_button.png", {}, [&hud] { showRewardedVideoIfPossible(hud); });
}

void DoubleBonusOffer::addRewardedVideoSeenListener(Node& hud) {
    makeWayForVideos(hud);
    listen(events::onRewardedVideoFinished, [this, &hud] { grant(hud); });
}

void DoubleBonusOffer::layOutOrdinary() {
    const Vec2 place = ByLanguage<Vec2>{{280, -220}, {370, -300}}.current();
    doubleLabel = localizedLabel(game().getText("double_coin_label"), {35, 80, 60}, colors::panelText, place);
    watchButton->setPosition(place + ByLanguage<Vec2>{{0, -100}, {-240, 0}}.current());
}

void DoubleBonusOffer::layOutForBoss() {
    const Vec2 place = ByLanguage<Vec2>{{260, -220}, {260, -190}}.current();
    // Where the text is a single space the label shows nothing, yet it must exist, since init and
    // the throb use it without a check.
    const char* text = ByLanguage<const char*>{"Watch ad for double!", " "}.current();
    doubleLabel = localizedLabel(text, {50, 60}, colors::panelText, place);
    doubleLabel->setAnchorPoint(0.5f, 1);
    // It has to fit between the star board and the panel's edge.
    doubleLabel->setScale(0.85f);
    watchButton->setAnchorPoint(0.5f, 1);
    watchButton->setPosition(place + Vec2{0, -80});
}

void DoubleBonusOffer::addwatchAdForDoubleAction(float wait) {
    const float rest = doubleLabel->getScale();
    // The beat is relative to the label's own scale: at the boss layout's 0.85 it swells to 0.8925
    // and back, in 0.51 seconds with the pauses.
    const auto throb = sequence(scaleTo(0.2f, 1.05f * rest), delay(0.01f), scaleTo(0.2f, rest), delay(0.1f));
    doubleLabel->runAction(sequence(delay(wait), fadeIn(0.1f), forever(throb)));
    watchButton->runAction(sequence(after(wait, [this] { watchButton->setTouchEnabled(true); }), fadeIn(0.5f)));
}

void DoubleBonusOffer::showRewardedVideoIfPossible(Node& hud) {
    if (requestRewardedVideo({.placement = placements::shop,
                              .messageParent = *stage::gameLayer(),
                              .coverParent = hud,
                              .noVideoIsError = true}))
        sendAnalytics("DoubleCoinAd", {{"Level", std::to_string(game().currentLevel)}});
}

void DoubleBonusOffer::grant(Node& hud) {
    // A level with 120 coins and a bonus of 40 pays 160 here.
    saved().coins.add(game().levelCoins + LevelResults::getLevelBonus());
    hud.getChildByName<ResourceNode>("resourceNode")->updateValues(true, true);
    removeFromParent();
}

} // namespace torvane
