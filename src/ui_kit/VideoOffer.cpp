/*
 * Asks for a rewarded video and covers the screen while it is on its way. Two checks come first,
 * and either can end the request with a message panel and false. The listeners that
 * makeWayForVideos sets up later take the cover away and halt and resume the sound. They find the
 * cover by its name, so nobody has to keep a pointer to it.
 */
#include "ui_kit/VideoOffer.h"

#include "core/Events.h"
#include "core/Game.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "objects/SlowMotionAction.h"
#include "ui_kit/Buttons.h"
#include "ui_kit/Localized.h"
#include "ui_kit/MessageNode.h"

namespace torvane {
namespace {

constexpr std::string_view coverName = "loadingNode";
constexpr int coverOpacity = 150;
constexpr float longestWait = 5;
constexpr ByLanguage<float> messageSize{60, 90};

void showMessage(Node& parent, std::string_view key, bool isError) {
    auto* panel = parent.addChild(MessageNode::createWithMessage(game().getText(key)));
    panel->setPosition(visibleSize().center());
    panel->messageLabel->setFontSize(messageSize.current());
    if (isError)
        panel->setTitle(game().getText("error_title"));
}

} // namespace

bool requestRewardedVideo(const VideoRequest& request) {
    if (!ads().isRewardedVideoInitialized()) {
        showMessage(request.messageParent, "ad_no_internet", true);
        return false;
    }
    if (!ads().canShowRewardedVideo(request.placement)) {
        showMessage(request.messageParent, "ad_no_video", request.noVideoIsError);
        return false;
    }
    // The cover goes up before the video is asked for, so that news sent during that call finds it
    // there to remove.
    addLoading(request.coverParent);
    ads().showRewardedVideo(request.placement, AdsManager::zoneIdOf(request.placement));
    // Says only that the video was asked for. Whether it is shown or watched to the end comes by
    // event.
    return true;
}

void addLoading(Node& parent) {
    Node* cover = parent.addChild(Node::create(), coverName);
    cover->setPosition(visibleSize().center());
    cover->addChild(makeVeil(coverOpacity));
    cover->addChild(Sprite::create("loading.png"))->runAction(realTime(forever(rotateBy(1, 360))));
    // The way out if no news of the video ever comes.
    cover->runAction(realTime(sequence(delay(longestWait), removeSelf())));
}

void removeLoadingNode(Node& parent) {
    parent.removeChildByName(coverName);
}

void makeWayForVideos(Node& coverParent) {
    makeWayForVideos(coverParent, [&coverParent]() -> Node& { return coverParent; });
}

void makeWayForVideos(Node& listener, const std::function<Node&()>& findCoverParent) {
    listener.listen(events::onRewardedVideoShown, [] { sounds().pauseAll(); });
    listener.listen(events::onRewardedVideoClosed, [] { sounds().resumeAll(); });
    // Keeps its own copy of the function, as the listeners outlast this call. The parent is looked
    // up anew for each event, and an event after the first finds no cover and changes nothing.
    const auto uncover = [findCoverParent] { removeLoadingNode(findCoverParent()); };
    listener.listen(events::onRewardedVideoShown, uncover);
    listener.listen(events::onRewardedVideoClosed, uncover);
    listener.listen(events::onRewardedVideoFinished, uncover);
}

} // namespace torvane
