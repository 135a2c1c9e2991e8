#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

/// The vocabulary of the random filler that most under-sea levels are made of.
namespace torvane::sea {

/// Indices into a list of weights.
enum Kind {
    weakFish,
    farJellyfish,
    divers,
    fish,
    snakes,
    aligators,
    nearJellyfish,
    squids,
    mines,
    puffers,
    fastFish,
    nothing, ///< A draw from here on spawns nobody and takes no time.
};

/// The relative chance of each kind.
using Weights = std::vector<int>;

Weights mixOf(std::initializer_list<std::pair<Kind, int>> shares);
Weights only(Kind kind);

} // namespace torvane::sea
