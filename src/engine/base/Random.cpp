/*
 * Keeps one generator and a running hash of its seed and draws. Ints and floats both draw through
 * randomBits, so the hash follows them too.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <random>

namespace torvane {
namespace {

std::mt19937 generator;
std::uint64_t fingerprint = 0;

} // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
    fingerprint = seed;
}

std::uint32_t randomBits() {
    const auto bits = static_cast<std::uint32_t>(generator());
    fingerprint = fingerprint * 31 + bits;
    return bits;
}

int randomInt(int low, int high) {
    if (high < low)
        std::swap(low, high);
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // The upper half of the 64-bit product lies in 0 to span - 1. For 1 to 6, a draw of 0x80000000
    // gives 3, hence 4.
    return static_cast<int>(low + static_cast<std::int64_t>((randomBits() * span) >> 32));
}

float randomFloat(float low, float high) {
    const float value = low + static_cast<float>(randomBits()) * 0x1p-32f * (high - low);
    // The largest draws round up to 2^32 as floats and would land on `high`.
    return low < high && value >= high ? std::nextafter(high, low) : value;
}

std::uint64_t randomFingerprint() {
    return fingerprint;
}

} // namespace torvane
