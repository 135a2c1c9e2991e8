#pragma once

#include "engine/skeleton/SkeletonNode.h"

namespace torvane {

/// The streak of light that shows an instant shot. A bird makes one and uses it for all its shots.
class Tracer : public SkeletonNode {
public:
    /// Puts it into the running level.
    static Tracer* create() { return make<Tracer>(); }
    void init();

    void fire(std::string_view animation, Vec2 muzzleOnStage, float angle);
};

} // namespace torvane
