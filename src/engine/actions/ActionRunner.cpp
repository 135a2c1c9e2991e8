/*
 * Keeps the running actions in a list on their node, and steps those of nodes on stage. Running
 * claims an action, lists it and starts it; halting marks it, takes it off the list and then stops
 * it. Callbacks may start or halt actions in the middle of a step, so stepping works on a copy of
 * the list and checks the marks again.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace torvane {

ActionRunner::ActionRunner() : nodes(&Node::actionSlot) {}

Action* ActionRunner::run(Node& node, const ActionPtr& action) {
    const auto running = makeRef<RunningAction>();
    running->action = Action::claim(action);
    running->startedInPass = pass;
    node.runningActions.push_back(running);
    nodes.add(node);
    running->action->start(&node);
    return running->action;
}

// The entry comes by value, which keeps it alive after it is erased from the node. The mark is set
// first, so a stop hook that halts the same entry again returns at once.
void ActionRunner::halt(Node& node, Ref<RunningAction> running, Halt reason) {
    if (running->halt != Halt::none)
        return;
    running->halt = reason;
    std::erase(node.runningActions, running);
    if (node.runningActions.empty())
        nodes.remove(node);
    running->action->stop();
    // One that is halted from inside its own step is still in use until that step returns.
    if (running != stepping)
        running->action->claimed = false;
}

void ActionRunner::haltAll(Node& node, Halt reason) {
    while (!node.runningActions.empty())
        halt(node, node.runningActions.front(), reason);
}

void ActionRunner::step(float dt) {
    ++pass;
    nodes.forEachOnStage([&](Node& node) { stepNode(node, dt); });
}

void ActionRunner::stepNode(Node& node, float dt) {
    struct Reset {
        ActionRunner& runner;
        ~Reset() {
            runner.stepping = nullptr;
            runner.due.clear();
        }
    } const reset{*this};

    due = node.runningActions;
    for (RunningAction* running : due) {
        // An action started in this pass, by a node visited earlier, waits for the next frame.
        if (running->halt != Halt::none || running->startedInPass == pass || !node.isOnStage())
            continue;
        stepping = running;
        running->action->step(dt);
        if (running->action->isDone())
            halt(node, running, Halt::stopped);
        if (running->halt != Halt::none)
            running->action->claimed = false;
    }
}

bool ActionRunner::allows(const IntervalAction& member) const {
    const Halt reason = stepping ? stepping->halt : Halt::none;
    return reason == Halt::none || (reason == Halt::cleanedUp && member.getDuration() == 0);
}

} // namespace torvane
