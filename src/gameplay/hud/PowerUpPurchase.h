#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

class MessageNode;
class PowerUpFrame;

/// A last chance to buy power-ups before a level's enemies come: price tabs that unfold above the power-up frame.
/// No level opens it at present.
class PowerUpPurchase : public Node {
public:
    static PowerUpPurchase* create(PowerUpFrame& frame) { return make<PowerUpPurchase>(frame); }
    void init(PowerUpFrame& frame);

    void open();

private:
    Node* addTab(int slot);
    void buy(int slot);
    /// A black sheet that fades away by itself.
    Node* addPowerupSwallower();
    void showOverlay(Node* swallower);
    void close(MessageNode* panel, Node* swallower);

    PowerUpFrame* powerUpFrame = nullptr;
    std::vector<Node*> tabs;
};

} // namespace torvane
