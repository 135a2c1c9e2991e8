/*
 * Finds the value of a timeline at a given time: keyAt picks the key in force, its curve eases the
 * share of time gone, and numbersAt moves that far towards the next key. From the last key on, its
 * numbers hold.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <iterator>

namespace torvane {

namespace {

constexpr int bisectionSteps = 16;

float bezier(float handle1, float handle2, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * handle1 + t * handle2) + t * t * t;
}

} // namespace

float KeyCurve::ease(float share) const {
    if (stepped || share <= 0)
        return 0;
    if (!handles)
        return share;
    const auto [x1, y1, x2, y2] = *handles;
    float low = 0;
    float high = 1;
    // Solves x(t) = share by halving, which needs x to rise with t; 16 steps narrow t to 1/65536.
    for (int step = 0; step < bisectionSteps; ++step) {
        const float middle = (low + high) / 2;
        (bezier(x1, x2, middle) < share ? low : high) = middle;
    }
    return bezier(y1, y2, (low + high) / 2);
}

const Timeline::Key& Timeline::keyAt(float time) const {
    return *std::prev(std::ranges::upper_bound(keys, time, {}, &Key::time));
}

Timeline::Numbers Timeline::numbersAt(float time) const {
    const Key& key = keyAt(time);
    if (&key == &keys.back())
        return key.numbers;
    const Key& next = *std::next(&key);
    // The next key is strictly later than the given time, so the divisor is above zero. A quarter
    // of the way from 10 to 20 gives 12.5 on a linear curve.
    const float share = key.curve.ease((time - key.time) / (next.time - key.time));
    Numbers numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = key.numbers[i] + (next.numbers[i] - key.numbers[i]) * share;
    return numbers;
}

bool SkeletonAnimation::overrides(const Timeline& other) const {
    return std::ranges::any_of(
        timelines, [&](const Timeline& own) { return own.property == other.property && own.target == other.target; });
}

} // namespace torvane
