#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

/// Nodes in the order they were added. They may come and go, in constant time, while the roster is being walked.
class NodeRoster {
public:
    /// `slot` is the field in which a node remembers its place here, or -1.
    explicit NodeRoster(int Node::*slot) : slot(slot) {}

    void add(Node& node) {
        if (node.*slot >= 0)
            return;
        node.*slot = static_cast<int>(nodes.size());
        nodes.push_back(&node);
    }

    void remove(Node& node) {
        if (node.*slot >= 0)
            nodes[std::exchange(node.*slot, -1)] = nullptr;
    }

    /// Also reaches the nodes that are added on the way.
    template <class Visit>
    void forEachOnStage(Visit visit) {
        closeGaps();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] && nodes[i]->isOnStage()) {
                const CallbackScope scope;
                visit(*nodes[i]);
            }
        }
    }

private:
    void closeGaps() {
        if (std::erase(nodes, nullptr) > 0)
            for (std::size_t i = 0; i < nodes.size(); ++i)
                nodes[i]->*slot = static_cast<int>(i);
    }

    int Node::*slot;
    std::vector<Node*> nodes;
};

} // namespace torvane
