#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace torvane {

class Label;

/// A bird's short remark, which removes itself after `lifetime` seconds.
class SpeechBalloon : public Node {
public:
    /// `fontKind` is "BMFont", which follows the language, or "trueType"; any other leaves the balloon empty.
    static SpeechBalloon* create(std::string_view text, std::string_view fontKind, float lifetime);
    void init(std::string_view text, std::string_view fontKind, float lifetime);

    /// Has no effect: a balloon is drawn in its place in the tree.
    void setBalloonGlobalZOrder(int /*z*/) {}

    Label* label = nullptr;
};

} // namespace torvane
