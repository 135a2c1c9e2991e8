#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Node.h"

namespace torvane {

/// The modal panel that offers a bundle for watching a video. It pays nothing itself: the screen that opens it, as a
/// child at the centre, grants the same bundle when a `placements::package` video has finished.
class VideoMessage : public Node {
public:
    static VideoMessage* create(ItemValue reward) { return make<VideoMessage>(reward); }
    void init(ItemValue bundle);

private:
    void addRewardCard();
    void addWatchButton();
    void addCloseButton();
    void addMessage(Size board);
    void fitOnScreen(Node& veil);
    void answer(bool wantsVideo);

    ItemValue reward;
    bool isAnswered = false;
};

} // namespace torvane
