#pragma once

#include "desktop/Finger.h"
#include "drive/Pilot.h"

#include <array>
#include <cstdint>
#include <random>

namespace torvane {

/// Taps and drags at random with three fingers, often on whatever buttons there are.
class MonkeyPilot : public Pilot {
public:
    explicit MonkeyPilot(std::uint32_t seed) : generator(seed) {}

    void act(double seconds) override;
    void letGo() override;

private:
    struct Paw {
        Finger finger;
        Vec2 drift{};
        double until = 0;
    };

    void land(Paw& paw, double seconds);
    float between(float low, float high);
    bool chance(float probability) { return between(0, 1) < probability; }

    std::mt19937 generator;
    std::array<Paw, 3> paws{{{Finger(10)}, {Finger(11)}, {Finger(12)}}};
};

} // namespace torvane
