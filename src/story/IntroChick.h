#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace torvane {

/// A chick of the story's nest, standing on its origin. It blinks, and may keep popping up to look about.
class IntroChick : public Node {
public:
    /// The kind is the chick's colour: "red", "green", "blue", "purple" or "gold".
    static IntroChick* create(std::string_view kind, bool pops) { return make<IntroChick>(kind, pops); }
    void init(std::string_view kind, bool pops);

private:
    void popUpAndDown();
    void blink();

    float blinkInterval = 5;
    float popInterval = 5;
};

} // namespace torvane
