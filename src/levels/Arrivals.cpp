/*
 * Walks a timeline once, adds each step's delay to a running clock, and lets a visitor turn the
 * step's deed into arrivals stamped with that time.
 */
#include "levels/Arrivals.h"

#include "levels/SpawnTimeline.h"

namespace torvane {
namespace {

struct ArrivalLister {
    void operator()(const steps::Single& single) { add(single.order); }
    void operator()(const steps::SwarmLeader& leader) { add(leader.order); }

    void operator()(const steps::Train& train) {
        // Members are late by whole intervals: at 0.4 the fourth enters 1.2 seconds after the
        // first, while `now` stays put for the next step.
        for (int member = 0; member < train.count; ++member)
            add(train.order).seconds += member * train.interval;
    }

    void operator()(const steps::Queue& queue) {
        for (int part = 0; part < queue.parts; ++part)
            add(queue.order).isVisible = part > 0;
    }

    void operator()(const steps::Swarm& swarm) {
        for (Vec2 place : swarm.places)
            add(swarm.order).order.position = place;
    }

    void operator()(const auto& /*spawnsNothing*/) {}

    // The reference holds only until the next add, which may move the vector's storage.
    Arrival& add(const SpawnOrder& order) {
        return arrivals.emplace_back(Arrival{static_cast<float>(now), order, order.kind != EnemyKind::e_dummy});
    }

    double now = 0;
    std::vector<Arrival> arrivals;
};

} // namespace

std::vector<Arrival> listArrivals(const SpawnTimeline& timeline) {
    ArrivalLister lister;
    for (const TimelineStep& step : timeline.getSteps()) {
        lister.now += step.delay;
        std::visit(lister, step.deed);
    }
    return std::move(lister.arrivals);
}

} // namespace torvane
