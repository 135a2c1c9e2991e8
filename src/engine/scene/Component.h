#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace torvane {

class Node;

/// A named piece of behaviour that belongs to a node.
class Component : public RefCounted {
public:
    const std::string& getName() const { return name; }
    /// The owner files a component under the name it has when it is added.
    void setName(std::string value) { name = std::move(value); }
    Node* getOwner() const { return owner; }
    /// Lets the component act on its owner before it is added.
    void setOwner(Node* node) { owner = node; }

    virtual void onAdd() {}
    /// Runs once, on removal or just before the owner is destroyed; the owner is still whole.
    virtual void onRemove() {}
    /// Runs from `Node::update`.
    virtual void update(float /*dt*/) {}

private:
    std::string name;
    Node* owner = nullptr;
};

} // namespace torvane
