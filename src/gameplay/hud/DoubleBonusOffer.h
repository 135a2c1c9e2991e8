#pragma once

#include "engine/scene/Node.h"

namespace torvane {

class Button;
class Label;

/// A win screen's offer of the level's coins and bonus a second time, for watching a video. It shares the menu's
/// origin, and removes itself when it has paid.
class DoubleBonusOffer : public Node {
public:
    enum class Layout { ordinary, boss };

    /// The HUD takes the loading cover, and has the resource bar.
    static DoubleBonusOffer* create(Node& hud, Layout layout) { return make<DoubleBonusOffer>(hud, layout); }
    void init(Node& hud, Layout layout);

    /// Until then it can be neither seen nor taken.
    void addwatchAdForDoubleAction(float wait);

    Button* watchButton = nullptr;

private:
    static Button* createWatchButton(Node& hud);
    void addRewardedVideoSeenListener(Node& hud);
    void layOutOrdinary();
    void layOutForBoss();
    static void showRewardedVideoIfPossible(Node& hud);
    void grant(Node& hud);

    Label* doubleLabel = nullptr;
};

} // namespace torvane
