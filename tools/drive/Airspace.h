#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

class b2Body;

namespace torvane {

class GameObject;

/// Something on the screen of a level, in the space of its layers.
struct Blip {
    Rect bounds;
    Vec2 velocity; ///< In units a frame, as seen between two looks.
    bool hurts = false;
    bool canBeShot = false;
    float hitPoints = 0;
    float worth = 0;
};

/// What a player sees of a level: where things are and how they have been moving, but not what they will do.
class Airspace {
public:
    /// Looks again; call it once a frame.
    void scan();

    std::vector<Blip> blips;
    std::vector<Vec2> pickups;

private:
    struct Track {
        WeakRef<GameObject> owner;
        Vec2 centre;
    };

    void scanBodies();
    void scanPickups();

    std::map<const b2Body*, Track> tracks;
};

} // namespace torvane
