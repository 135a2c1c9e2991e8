// What the map hands out and asks for when the player returns: the daily reward, the survey and the video.

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "menus/MainScene.h"
#include "menus/MenuEvents.h"
#include "menus/RewardMessage.h"
#include "menus/Rewards.h"
#include "menus/VideoMessage.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"
#include "ui_kit/ResourceNode.h"
#include "ui_kit/VideoOffer.h"

namespace torvane {
namespace {

constexpr int winsForDailyReward = 10;
constexpr int winsForMenuVideo = 6;
constexpr int videoCoins = 2000;
constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

/// The further the player has come, the fewer plays lie between two videos.
bool isVideoDue() {
    const int wins = saved().totalNumberOfUniqueWins;
    // Up to 20 unique wins every fourth play is due, from 21 to 40 every third, and from 41 every
    // second. With 25 wins, play 39 is due and play 40 is not.
    const int playsPerVideo = wins <= 20 ? 4 : wins <= 40 ? 3 : 2;
    return wins >= winsForMenuVideo && saved().totalNumberOfWinsAndLoses % playsPerVideo == 0;
}

/// Puts five stars where the survey's text was, and the text below them.
void addRatingStars(MessageNode& survey) {
    constexpr float starScale = 0.7f;
    // Counting from -2 to 2 centres the row: a picture 100 wide gives a step of 70, so the stars
    // stand at -140, -70, 0, 70 and 140 from the content's centre.
    for (int place = -2; place <= 2; ++place) {
        Sprite* star = survey.addChild(Sprite::create("star_rate.png"));
        star->setScale(starScale);
        const float step = starScale * star->getContentSize().width;
        star->setPosition(MessageNode::contentCenterX + static_cast<float>(place) * step, 80);
    }

    Label* text = survey.messageLabel;
    text->setPositionY(text->getPositionY() - ByLanguage<float>{115, 125}.current());
    if (game().getLanguage() == e_english)
        text->setLineSpacing(text->getLineSpacing() + 10);
    else
        text->setFontSize(0.8f * text->getFontSize());
}

void reportSurvey(const std::string& result) {
    sendAnalytics("LIKE_GAME_SURVEY", {{"Result", result}});
}

} // namespace

void MainScene::calculateRewardItemValue() {
    // Drawn once while the map is built and kept, so that showVideoMessage passes on the same
    // bundle that the listener grants after the video.
    rewardItemValue = drawRewardBundle(scaledByProgress(videoCoins));
}

void MainScene::addRewardedVideoSeenListener() {
    makeWayForVideos(*this);
    listen(events::onRewardedVideoFinished, [this](const RewardedVideoResult& result) {
        // Videos for other placements report here too, and must not pay the map's bundle.
        if (!result.isFor(placements::menu) && !result.isFor(placements::package))
            return;
        // The bundle is granted at once, and only the resource bar's refresh waits 0.4 seconds.
        grantBundle(rewardItemValue);
        runAction(after(0.4f, [this] { resourceNode->updateValues(true, true); }));
    });
}

// Starts the video without asking first. The payment is not made here but in the listener from
// addRewardedVideoSeenListener, once the video has finished.
void MainScene::offerMenuVideo() {
    const bool isBackFromLevel = game().hasFinishedLevel && game().previousScene == PreviousScene::e_game;
    if (!isBackFromLevel || !isVideoDue())
        return;
    if (!ads().isRewardedVideoInitialized() || !ads().canShowRewardedVideo(placements::menu))
        return;
    // Added only after all the checks, so that no loading sign appears when there is no video to
    // follow it.
    addLoading(*this);
    ads().showRewardedVideo(placements::menu, AdsManager::zoneIdOf(placements::menu));
}

void MainScene::showVideoMessage() {
    addChild(VideoMessage::create(rewardItemValue))->setPosition(visibleSize().center());
}

void MainScene::offerDailyReward() {
    // The division drops the part of a day that has begun: 200000 seconds give day 2. As the last
    // rewarded day must be smaller, a second visit on the same day, or a clock set back, offers
    // nothing.
    const int day = static_cast<int>(game().getElapsedTime() / secondsPerDay);
    if (saved().totalNumberOfUniqueWins >= winsForDailyReward && saved().lastDayOfDailyReward < day)
        addDailyRewardMessage(day);
}

void MainScene::addDailyRewardMessage(int day) {
    // Marked at once so that the panel shows once a day, but saved only with the first prize: a game ended before it
    // leaves the day to be played again.
    saved().lastDayOfDailyReward.value = day;
    // The menu buttons are not disabled here, unlike with makeWayForPanel; the veil alone keeps
    // touches off them. Removing it enables them all the same, which then changes nothing.
    const int swallower = addPanelSwallower();
    RewardMessage* reward = addChild(RewardMessage::create(day));
    reward->swallowerIndex = swallower;
    reward->setPosition(visibleSize().center());
    // Once the player has said yes to the survey, the map no longer listens for the request, and
    // the survey stays away.
    if (!saved().hasRatedGame)
        listen(events::showRateUsMessage, [this] { addDidYouLikeGameMessage(); });
}

void MainScene::addDidYouLikeGameMessage() {
    const int swallower = addPanelSwallower();
    MessageNode* survey =
        addQuestion("rate_us_message", events::likedGame, events::didntLikeGame, events::closedSurvey);
    addRatingStars(*survey);
    // The no button is hidden, which leaves yes and closing as the answers on the panel.
    Button* yes = keepOnlyYesButton(*survey);
    if (game().getLanguage() == e_persian)
        yes->setNormalPicture(localizedPicture("button_basheh"));

    for (const Event<> answer : {events::likedGame, events::didntLikeGame, events::closedSurvey})
        listen(answer, [this, swallower] { removeSwallowerAndEnableButtons(swallower); });
    listen(events::likedGame, [] {
        // Records that the player said yes, not that a rating was given, since it is stored before
        // the rating service is called.
        saved().hasRatedGame.store(true);
        reportSurvey("yes");
        services().googlePlayRating();
    });
    // Closing the survey is reported as a no.
    listen(events::closedSurvey, [] { reportSurvey("no"); });
}

} // namespace torvane
