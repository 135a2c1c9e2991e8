#pragma once

#include "engine/scene/NodeRoster.h"

#include <functional>
#include <mutex>
#include <vector>

namespace torvane {

/// Runs the per-frame updates, the timers and the functions posted from other threads.
class Scheduler {
public:
    Scheduler() : updating(&Node::updateSlot) {}

    void addUpdate(Node& node) { updating.add(node); }
    void removeUpdate(Node& node) { updating.remove(node); }
    void addTimer(Ref<Timer> timer) { timers.push_back(std::move(timer)); }
    void post(std::function<void()> function);

    void runUpdates(float dt);
    void runTimers(float dt);
    void runPosted();
    /// Forgets ended timers and whatever was posted.
    void discardPending();

private:
    void dropEndedTimers();
    std::vector<std::function<void()>> takePosted();

    NodeRoster updating;
    std::vector<Ref<Timer>> timers;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

} // namespace torvane
