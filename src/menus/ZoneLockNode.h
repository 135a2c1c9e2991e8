#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// The sign on a closed zone, hanging from its origin: a padlock, and the stars owned against the stars needed.
class ZoneLockNode : public Node {
public:
    /// With `animate` the padlock springs open, the zone is saved as open, and the sign falls off the map.
    static ZoneLockNode* create(int zone, bool animate) { return make<ZoneLockNode>(zone, animate); }
    void init(int zone, bool animate);

private:
    void addStarCount(int zone);
    void addPadlock();
    void springOpen(int zone);

    Node* sign = nullptr;
    Node* nail = nullptr;
    Node* padlock = nullptr;
    Node* shackle = nullptr;
};

} // namespace torvane
