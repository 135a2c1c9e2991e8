#pragma once

#include "engine/base/Geometry.h"

namespace torvane {

class Widget;

/// A finger that something other than a touch screen puts on the game: a key, the mouse, a pilot.
class Finger {
public:
    explicit Finger(int id) : id(id) {}

    int getId() const { return id; }
    bool isDown() const { return down; }
    Vec2 getPlace() const { return place; }

    /// Each does nothing when the finger is not in the state for it.
    void press(Vec2 where);
    void moveTo(Vec2 where);
    void lift();
    void cancel();

    void tap(Vec2 where);
    /// Taps the widget's centre if a tap can reach it, and says so. It may be null.
    bool tap(const Widget* widget);

private:
    int id;
    bool down = false;
    Vec2 place;
};

} // namespace torvane
