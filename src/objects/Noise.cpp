/*
 * Computes one-dimensional gradient noise from random tables that are drawn on first use and kept
 * until forgotten. A value blends the slopes belonging to the two whole numbers around the input.
 */
#include "objects/Noise.h"

#include "engine/base/Random.h"

#include <array>
#include <limits>
#include <optional>

namespace torvane {
namespace {

constexpr int tableSize = 256;
/// Keeps the inputs positive, where truncating is rounding down.
constexpr float inputBias = 4096;

int drawBelow(int bound) {
    return randomInt(0, std::numeric_limits<int>::max()) % bound;
}

class Tables {
public:
    Tables() {
        for (int i = 0; i < tableSize; ++i) {
            permutation[i] = i;
            // Slopes run from -1 to just below 1: a draw of 0 gives -1, and 511 gives 255/256.
            gradients[i] = static_cast<float>(drawBelow(2 * tableSize) - tableSize) / tableSize;
        }
        for (int i = tableSize - 1; i > 0; --i)
            std::swap(permutation[i], permutation[drawBelow(tableSize)]);
    }

    // The mask works because the size is a power of two. Cell 256 wraps to 0, so the noise repeats
    // every 256.
    float gradientAt(int cell) const { return gradients[permutation[cell & (tableSize - 1)]]; }

private:
    std::array<int, tableSize> permutation{};
    std::array<float, tableSize> gradients{};
};

std::optional<Tables> tables;

} // namespace

double noise1(double x) {
    if (!tables)
        tables.emplace();
    // An x of 2.25 becomes 4098.25, which is cell 4098 and 0.25 within it. An x below -4096 would
    // break this split.
    const float biased = static_cast<float>(x) + inputBias;
    const int cell = static_cast<int>(biased);
    const float within = biased - static_cast<float>(cell);
    const float fromLower = within * tables->gradientAt(cell);
    const float fromUpper = (within - 1) * tables->gradientAt(cell + 1);
    // Rises from 0 to 1 and is level at both ends, so neighbouring cells join without a kink.
    const float blend = within * within * (3 - 2 * within);
    return fromLower + blend * (fromUpper - fromLower);
}

void forgetNoise() {
    tables.reset();
}

} // namespace torvane
