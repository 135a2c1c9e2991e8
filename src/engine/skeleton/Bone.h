#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace torvane {

class Skeleton;

/// Where a bone sits on its parent. Rotation is in counter-clockwise degrees.
struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform toTransform() const;
};

/// A joint of one skeleton, which it lasts as long as. A value set here stays until an animation keys it.
/// "World" values are in the skeleton node's own space, and are always up to date.
class Bone {
public:
    const std::string& getName() const { return *name; }
    /// Null for the root.
    Bone* getParent() const { return parent; }

    Vec2 getPosition() const { return pose.position; }
    float getRotation() const { return pose.rotation; }
    Vec2 getScale() const { return pose.scale; }
    void setPosition(Vec2 position);
    void setRotation(float degrees);
    void setScale(Vec2 scale);
    void setScaleY(float scaleY) { setScale({pose.scale.x, scaleY}); }

    const Transform& getWorldTransform() const;
    Vec2 getWorldPosition() const;
    /// The direction of the bone's x axis, from -180 to 180 degrees.
    float getWorldRotation() const;
    /// The sum of the rotations of this bone and all its ancestors: never wrapped, and blind to mirroring.
    float getSummedRotation() const;

private:
    friend class Skeleton;

    Skeleton* skeleton = nullptr;
    const std::string* name = nullptr;
    Bone* parent = nullptr;
    BonePose pose;
    Transform world;
};

} // namespace torvane
