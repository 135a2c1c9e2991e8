/*
 * Moves each finger through a random cycle of pressing, drifting or holding, letting go and
 * resting, with one deadline per finger that times the touch while it is down and the rest once it
 * is up.
 */
#include "drive/MonkeyPilot.h"

#include "desktop/Sight.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

namespace torvane {

void MonkeyPilot::act(double seconds) {
    for (Paw& paw : paws) {
        if (seconds < paw.until) {
            paw.finger.moveTo(paw.finger.getPlace() + paw.drift);
        } else if (paw.finger.isDown()) {
            // About three touches in a hundred end as cancelled instead of lifted.
            chance(0.03f) ? paw.finger.cancel() : paw.finger.lift();
            paw.until = seconds + between(0, chance(0.7f) ? 0.4f : 2.5f);
        } else {
            land(paw, seconds);
        }
    }
}

void MonkeyPilot::letGo() {
    for (Paw& paw : paws)
        paw.finger.cancel();
}

void MonkeyPilot::land(Paw& paw, double seconds) {
    const std::vector<Widget*> widgets = reachableWidgets();
    if (!widgets.empty() && chance(0.5f))
        paw.finger.press(centreOf(*widgets[generator() % widgets.size()]));
    else
        paw.finger.press({between(0, visibleSize().width), between(0, visibleSize().height)});

    const bool drags = chance(0.3f);
    paw.drift = drags ? Vec2{between(-25, 25), between(-12, 12)} : Vec2{};
    paw.until = seconds + between(0, drags || chance(0.1f) ? 1.5f : 0.15f);
}

float MonkeyPilot::between(float low, float high) {
    // Scales a 32-bit draw to a fraction, so 2147483648 gives the midpoint of the range.
    return mix(low, high, static_cast<float>(generator()) * 0x1p-32f);
}

} // namespace torvane
