#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Node;
struct Timer;

/// A set of keyed timers on game time, which end with the set. Every node has one; anything else may hold one too.
class Timers {
public:
    static constexpr int endlessly = -1;

    /// The timers of a node wait while it is off stage.
    explicit Timers(const Node* owner = nullptr) : owner(owner) {}
    ~Timers() { clear(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Fires after `delay` (one interval if that is 0), then every `interval` (every frame if that is 0),
    /// `repeats` + 1 times in all. Replaces a timer of the same key.
    void schedule(std::string_view key, std::function<void()> callback, float interval, int repeats = endlessly,
                  float delay = 0);
    void scheduleOnce(std::string_view key, std::function<void()> callback, float delay);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void clear();

private:
    const Node* owner;
    std::vector<Ref<Timer>> timers;
};

/// One entry of `Timers`, as the scheduler runs it.
struct Timer : RefCounted {
    std::string key;
    std::function<void()> callback;
    const Node* owner = nullptr;
    double untilNext = 0;
    double interval = 0;
    int repeatsLeft = 0;
    bool fresh = true;
    bool ended = false;

    void advance(float dt);
};

} // namespace torvane
