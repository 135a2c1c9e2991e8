#pragma once

#include "engine/input/Events.h"

namespace torvane {

/// Health for every living bird of the squad.
struct HealRequest {
    static constexpr float fromHeart = 0;
    static constexpr float fromMedic = 1;

    float kind;
    /// A share of full health.
    float amount;
    /// How much of a show to make of it: ten little hearts for each unit.
    float strength;
};

/// What the medic's swarm brings home.
struct MedicReturn {
    float damageDealt;
    /// The enemies it stung, as far as it counts them.
    float charge;
    float ownerNumber;
};

namespace events {
inline constexpr Event<HealRequest> healTookans{"healTookans"};
inline constexpr Event<MedicReturn> flyReturned{"flyReturned"};
inline constexpr Event<> forceTouchBegin{"forceTouchBegin"};
inline constexpr Event<> forceTouchEnd{"forceTouchEnd"};
} // namespace events

} // namespace torvane
