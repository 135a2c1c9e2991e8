/*
 * Builds the weight lists for the under-sea filler; kinds left out weigh zero.
 */
#include "levels/SeaMix.h"

namespace torvane::sea {

Weights mixOf(std::initializer_list<std::pair<Kind, int>> shares) {
    Weights weights(nothing + 1);
    // A kind listed twice keeps its last weight.
    for (auto [kind, weight] : shares)
        weights[kind] = weight;
    return weights;
}

Weights only(Kind kind) {
    return mixOf({{kind, 1}});
}

} // namespace torvane::sea
