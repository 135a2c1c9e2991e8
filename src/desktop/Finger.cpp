/*
 * Turns calls on a finger into touches for the director's dispatcher; the down flag keeps them in
 * order, a beginning, then moves, then one end or cancellation, and stray calls push nothing.
 */
#include "desktop/Finger.h"

#include "desktop/Sight.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

namespace torvane {

void Finger::press(Vec2 where) {
    if (!std::exchange(down, true))
        director().touches().push(TouchPhase::began, id, place = where);
}

void Finger::moveTo(Vec2 where) {
    if (down && where != place)
        director().touches().push(TouchPhase::moved, id, place = where);
}

void Finger::lift() {
    // The end carries the last known place, so lifting elsewhere takes a moveTo first.
    if (std::exchange(down, false))
        director().touches().push(TouchPhase::ended, id, place);
}

void Finger::cancel() {
    if (std::exchange(down, false))
        director().touches().push(TouchPhase::cancelled, id, place);
}

void Finger::tap(Vec2 where) {
    press(where);
    lift();
}

bool Finger::tap(const Widget* widget) {
    if (!isReachable(widget))
        return false;
    tap(centreOf(*widget));
    return true;
}

} // namespace torvane
