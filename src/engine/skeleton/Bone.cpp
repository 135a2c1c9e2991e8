/*
 * Turns a bone's position, rotation and scale into a transform, and marks the skeleton's world
 * transforms stale when one of them is set. Reading a world value brings them up to date first.
 */
#include "engine/skeleton/Bone.h"

#include "engine/skeleton/Skeleton.h"

#include <cmath>

namespace torvane {

Transform BonePose::toTransform() const {
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // The first two numbers are the bone's x axis and the next two its y axis: 90 degrees with
    // scale (2, 1) gives 0, 2, -1, 0.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

void Bone::setPosition(Vec2 position) {
    pose.position = position;
    skeleton->worldIsStale = true;
}

void Bone::setRotation(float degrees) {
    pose.rotation = degrees;
    skeleton->worldIsStale = true;
}

void Bone::setScale(Vec2 scale) {
    pose.scale = scale;
    skeleton->worldIsStale = true;
}

const Transform& Bone::getWorldTransform() const {
    skeleton->refreshWorldTransforms();
    return world;
}

Vec2 Bone::getWorldPosition() const {
    return {getWorldTransform().tx, getWorldTransform().ty};
}

float Bone::getWorldRotation() const {
    return toDegrees(std::atan2(getWorldTransform().b, getWorldTransform().a));
}

float Bone::getSummedRotation() const {
    float degrees = 0;
    for (const Bone* bone = this; bone; bone = bone->parent)
        degrees += bone->pose.rotation;
    return degrees;
}

} // namespace torvane
