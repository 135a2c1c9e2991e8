#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The one source of chance in the game: a 32-bit Mersenne Twister whose draws are the same on every machine.

namespace torvane {

void seedRandom(std::uint32_t seed);
std::uint32_t randomBits();
/// From `low` to `high`, both included.
int randomInt(int low, int high);
/// From `low` up to, but never, `high`.
float randomFloat(float low = 0, float high = 1);
/// Stands for the generator's state without drawing from it.
std::uint64_t randomFingerprint();

template <class Range>
const auto& randomElement(const Range& range) {
    return *std::next(std::begin(range), randomInt(0, static_cast<int>(std::size(range)) - 1));
}

template <class Range>
void randomShuffle(Range& range) {
    for (int last = static_cast<int>(std::size(range)) - 1; last > 0; --last)
        std::swap(range[last], range[randomInt(0, last)]);
}

} // namespace torvane
