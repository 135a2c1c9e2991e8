#pragma once

#include "engine/actions/Action.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

// What the buttons of every screen have in common.

namespace torvane {

/// The two halves of a button's click: one as the finger lands, one as it lifts.
struct ClickSounds {
    std::string_view press;
    std::string_view release;
};

inline constexpr ClickSounds ordinaryClick{"doubleClick1_1", "doubleClick1_2"};
/// Of stat upgrades, memory tiles and the start-up messages.
inline constexpr ClickSounds heavyClick{"doubleClick2_1", "doubleClick2_2"};

/// Has the widget click when pressed, and click again and call the handler, if any, when released inside.
void onClick(Widget* widget, std::function<void()> handler, ClickSounds clicks = ordinaryClick);

/// A placed button that clicks: `addChild(makeButton("menu_normal.png", {80, 900}, [this] { pause(); }),
/// "menuButton")`.
Button* makeButton(std::string_view picture, Vec2 position, std::function<void()> handler,
                   ClickSounds clicks = ordinaryClick);

/// A black sheet of the screen's size, anchored at its centre, that swallows touches even at opacity 0.
Button* makeVeil(int opacity, Vec2 position = {}, std::string_view plainPicture = "solid.png");

/// Draws the eye for ever: swells to this scale and back to 1.
ActionPtr pulseTo(float scale);
/// The same by a factor, for a node that is scaled or mirrored already.
ActionPtr pulseBy(float factor);

} // namespace torvane
