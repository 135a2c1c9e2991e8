#pragma once

#include "engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <vector>

namespace torvane {

class Node;

enum class TouchPhase { began, moved, ended, cancelled };

/// Queues what the fingers do, and at the start of a frame hands it to the listeners of the running scene.
class TouchDispatcher {
public:
    /// Moves of one finger that follow each other are merged, so a listener sees one summed move a frame.
    void push(TouchPhase phase, int finger, Vec2 location);
    /// Drops all fingers and queued input without telling anyone.
    void clear();

    /// To the director's overlay, which lies above the running scene, as they are when each input's turn comes: a
    /// handler may have closed the one or the other.
    void deliver();

    /// The nodes of a tree (which may be null) that have touch listeners, topmost drawn first.
    static std::vector<Node*> listeningNodes(Node* root);

    /// Of the touches that began so far, and of those that some listener claimed and answered.
    std::uint64_t countBegun() const { return begun; }
    std::uint64_t countAnswered() const { return answered; }

private:
    struct Input {
        TouchPhase phase;
        int finger;
        Vec2 location;
    };
    struct Claim {
        WeakRef<Node> node;
        WeakRef<TouchListener> listener;

        bool isAwake() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    static std::vector<Claim> listenersOf(Node* root);
    void begin(const Input& input, Node* scene, Node* overlay);
    void follow(const Input& input);

    std::vector<Input> queue;
    std::map<int, Finger> fingers;
    std::uint64_t begun = 0;
    std::uint64_t answered = 0;
};

} // namespace torvane
