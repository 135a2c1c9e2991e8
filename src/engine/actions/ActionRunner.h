#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/NodeRoster.h"

#include <cstdint>
#include <vector>

namespace torvane {

/// Why a running action must not go on.
enum class Halt {
    none,
    cleanedUp, ///< Its node was removed: instant members that are due still run, so "remove, then call" works.
    stopped,
};

/// A top-level action of a node.
struct RunningAction : RefCounted {
    ActionPtr action;
    std::uint64_t startedInPass = 0;
    Halt halt = Halt::none;
};

/// Steps the actions of all nodes on stage, once a frame.
class ActionRunner {
public:
    ActionRunner();

    Action* run(Node& node, const ActionPtr& action);
    /// Takes the entry off its node and runs its stop hook.
    void halt(Node& node, Ref<RunningAction> running, Halt reason);
    void haltAll(Node& node, Halt reason);
    void step(float dt);

    /// Asked by an action with members before it touches one: a callback may have halted the whole action meanwhile.
    bool allows(const IntervalAction& member) const;

private:
    void stepNode(Node& node, float dt);

    NodeRoster nodes;
    std::uint64_t pass = 0;
    RunningAction* stepping = nullptr;
    std::vector<Ref<RunningAction>> due;
};

} // namespace torvane
