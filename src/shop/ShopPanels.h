#pragma once

#include "engine/base/Geometry.h"
#include "ui_kit/Localized.h"

#include <string_view>

namespace torvane {

class Button;
class Node;

/// What the shop and the skin panel have in common: a board with a window on a row of pages, between two arrows.
namespace panels {

inline constexpr float growSeconds = 0.5f;
inline constexpr Vec2 rightArrowPosition{530, -100};
inline constexpr Vec2 leftArrowPosition{-585, -100};

void addBoardWithTitle(Node& panel, std::string_view textKey, ByLanguage<float> fontSize);
/// Gives a node that is seen only through the window, with its origin at the window's lower left corner.
Node* addWindow(Node& panel, Rect window);
void showArrow(Button& arrow, bool shown);

} // namespace panels
} // namespace torvane
