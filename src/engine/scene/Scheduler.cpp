/*
 * Runs node updates, timers and posted functions, each when its run method is called. Only the
 * posted list is locked, so the rest belongs to one thread.
 */
#include "engine/scene/Scheduler.h"

namespace torvane {

void Scheduler::post(std::function<void()> function) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(function));
}

void Scheduler::runUpdates(float dt) {
    updating.forEachOnStage([dt](Node& node) { node.update(dt); });
}

void Scheduler::runTimers(float dt) {
    // The count is fixed beforehand, so timers added by a callback wait for the next run. An index
    // survives the growth of the list, as an iterator might not.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        const CallbackScope scope;
        timers[i]->advance(dt);
    }
    dropEndedTimers();
}

void Scheduler::runPosted() {
    // The functions run after the lock is released, so one may post another, which then waits for
    // the next run.
    for (const auto& function : takePosted()) {
        const CallbackScope scope;
        function();
    }
}

void Scheduler::discardPending() {
    takePosted();
    dropEndedTimers();
}

void Scheduler::dropEndedTimers() {
    const CallbackScope scope; // freeing a callback can free a node, whose last words may set a timer
    std::erase_if(timers, [](const Timer* timer) { return timer->ended; });
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace torvane
