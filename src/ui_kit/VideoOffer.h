#pragma once

#include <functional>
#include <string>

// What every screen that offers a rewarded video does alike. Paying the reward is left to the screen.

namespace torvane {

class Node;

/// What a screen asks for when it offers a rewarded video, and where the answer shows.
struct VideoRequest {
    /// One of `placements`.
    std::string placement;
    /// Takes the panel that says why there is no video.
    Node& messageParent;
    /// Takes the loading cover.
    Node& coverParent;
    /// Whether "no video just now" is titled as an error, as "no connection" always is.
    bool noVideoIsError = false;
};

/// Asks for the video behind a loading cover and gives true, or else shows a message panel.
bool requestRewardedVideo(const VideoRequest& request);

/// Dims and blocks the screen behind a spinner, for five seconds at most.
void addLoading(Node& parent);
/// Does nothing when there is none.
void removeLoadingNode(Node& parent);

/// While the node is on stage, all sound pauses for a video, and any news of one removes the node's loading cover.
void makeWayForVideos(Node& coverParent);
/// The same for a node whose cover goes onto another, which is looked up when the news comes.
void makeWayForVideos(Node& listener, const std::function<Node&()>& findCoverParent);

} // namespace torvane
