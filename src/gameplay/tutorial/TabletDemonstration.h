#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// Two hands on a tablet that act out a gesture once, at real speed: the left thumb leaves the glass and a little
/// magazine swings in, or the other way round.
class TabletDemonstration : public Node {
public:
    enum class Gesture { takeHandOff, putHandBack };

    static constexpr float seconds = 3.5f;

    static TabletDemonstration* create(Gesture gesture) { return make<TabletDemonstration>(gesture); }
    void init(Gesture gesture);

private:
    void addMagazine(Gesture gesture);
    /// Its fingers lie behind the tablet, and its thumb before.
    std::vector<Node*> addHand(Vec2 place, float side);
};

} // namespace torvane
