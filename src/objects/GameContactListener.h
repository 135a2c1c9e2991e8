#pragma once

#include <box2d/b2_world_callbacks.h>

namespace torvane {

/// Hands the beginning and the end of each contact to both objects, the first fixture's first.
/// A contact with a body that has no owner reaches nobody.
class GameContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
};

} // namespace torvane
