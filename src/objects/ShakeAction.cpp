/*
 * Shakes a node by giving it an extra translation that follows the noise, apart from its own
 * position. Each update turns progress into a place in the noise, reads one value for each axis
 * and scales them by a strength that fades in the second half. Stopping takes the translation off
 * again.
 */
#include "objects/ShakeAction.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "objects/Noise.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr float seedRange = 1000;
/// The two axes read the same noise this far apart.
constexpr float axisGap = 1000;

} // namespace

Ref<ShakeAction> ShakeAction::create(float duration, float speed, float magnitude) {
    return createWithRandomStart(duration, speed, magnitude, randomFloat(-seedRange, seedRange));
}

Ref<ShakeAction> ShakeAction::createWithRandomStart(float duration, float speed, float magnitude, float seed) {
    const auto shake = makeRef<ShakeAction>();
    shake->initWithDuration(duration, speed, magnitude, seed);
    return shake;
}

void ShakeAction::initWithDuration(float seconds, float noiseSpeed, float largestOffset, float noiseStart) {
    duration = std::max(seconds, 0.0f);
    speed = noiseSpeed;
    magnitude = largestOffset;
    seed = noiseStart;
}

float ShakeAction::strengthAt(float progress) {
    // Stays 1 up to a progress of 0.5, then falls in a straight line: 0.5 is left at 0.75, and 0
    // at the end.
    return 1 - std::clamp(2 * progress - 1, 0.0f, 1.0f);
}

ActionPtr ShakeAction::clone() const {
    return create(static_cast<float>(duration), speed, magnitude);
}

Ref<ShakeAction> ShakeAction::negativeClone() const {
    // The same seed reads the same noise, so at equal progress the offsets cancel out.
    return createWithRandomStart(static_cast<float>(duration), speed, -magnitude, seed);
}

void ShakeAction::update(double progress) {
    if (!target)
        return;
    const float share = static_cast<float>(progress);
    // The noise stays within half a unit either way, so doubling it fills -1 to 1. At a speed of
    // 20, half the duration reads the noise 10 beyond the start.
    const auto swing = [&](float start) { return 2 * static_cast<float>(noise1(start + speed * share)); };
    const Vec2 offset = Vec2{swing(seed), swing(seed + axisGap)} * (strengthAt(share) * magnitude);
    target->setAdditionalTransform(Transform::translation(offset));
}

void ShakeAction::onStop() {
    // Without this, a shake stopped midway would leave its last offset on the node.
    if (target)
        target->setAdditionalTransform(std::nullopt);
}

} // namespace torvane
