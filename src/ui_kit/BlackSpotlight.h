#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// The iris between screens: a round hole in black, around this node's position, that opens or closes once.
class BlackSpotlight : public Node {
public:
    static BlackSpotlight* create(float duration, float delay, bool opening);
    void init(float duration, float wait, bool opening);

    void onEnter() override;
    void update(float dt) override;

private:
    void placeBands();
};

} // namespace torvane
