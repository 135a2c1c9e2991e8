#pragma once

#include "engine/base/Geometry.h"
#include "ui_kit/Localized.h"

#include <functional>
#include <string_view>

namespace torvane {

class Button;
class Node;

/// What the panels of the map have in common.
namespace panels {

/// How long a panel takes to fly out of whatever opened it.
inline constexpr float flightSeconds = 0.3f;
/// Of the level lists and the daily reward, which fill the screen.
inline constexpr float largeScale = 1.3f;
inline constexpr float largeCloseScale = 0.6f;
/// Of a board that shows one page of several.
inline constexpr Vec2 rightArrowPosition{530, -100};
inline constexpr Vec2 leftArrowPosition{-585, -100};

/// The layer of the running screen, be it the map or the upgrade screen.
Node& screenLayer();
/// Where a large panel stands, so that its lopsided board looks centred.
Vec2 largePanelCenter();
/// At most `fullScale`, and smaller on a screen too low for a board standing at `center` of the layer.
float fittingScale(float fullScale, Vec2 center);

/// Adds the board, "panel", at the node's origin and gives its size.
Size addPanel(Node& panel);
/// The same for a panel of ordinary size, with a text of the table on its ribbon.
Size addPanelWithTitle(Node& panel, std::string_view textKey, ByLanguage<float> fontSize);
/// Puts a text of the table on the ribbon of a large panel.
Label* addLabel(Node& panel, Size board, std::string_view textKey);
/// Adds "closeButton" on the board's corner. It works once.
Button* addCloseButton(Node& panel, float scale, std::function<void()> close);
/// Has the map, which must be the panel's parent, remove the veil under the panel.
void releaseMap(const Node& panel, int swallowerIndex);

/// A burst of `min` to `max` golden sparks.
Node* makeSparkle(int min, int max, Vec2 position);

} // namespace panels
} // namespace torvane
