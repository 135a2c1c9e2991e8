#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// One card of the memory game, which flips over to show its avatar.
/// It only animates and reports: its parent, an invisible radio button, takes the touches.
class MemoryTileNode : public Node {
public:
    static constexpr const char* picture = "memory_tile.png";

    static MemoryTileNode* create(int pairId, Node* avatar) { return make<MemoryTileNode>(pairId, avatar); }
    void init(int pair, Node* avatar);

    void turn();
    void turnBack();
    /// It has found its partner, and stays face up for good.
    void stabilize();

    bool liesFaceDown() const { return !isTurned && !isTurningBack; }
    void setRadioButtonEnabled(bool enabled);

    /// The same for the two tiles that show one kind of avatar.
    int pairId = 0;
    bool isTurned = false;
    bool isStabilized = false;
    /// The verdict on a try, which its second tile carries out on both when it has turned.
    bool shouldTurnBack = false;
    bool shouldStabilize = false;
    bool isTurningBack = false;

private:
    void endTurn();
    void endTurnBack();
};

} // namespace torvane
