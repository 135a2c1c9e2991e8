#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Shader.h"

#include <string_view>

namespace torvane {

class Node;

/// Gives a node a new look in place of its last. That reads a file, so a look that changes every frame keeps its
/// effect in a `Ref` and sets a uniform: `effect->glProgramState->setUniform(ShaderEffect::redness, 0.5f)`.
class ShaderEffect : public RefCounted {
public:
    /// The uniform of `darken`, which divides the brightness.
    static constexpr std::string_view darkness = "u_darkness";
    /// The uniform of `redden`, from 0 to 1.
    static constexpr std::string_view redness = "u_redness";

    static ShaderEffect* createGrayScale(Node* node);
    static ShaderEffect* createBlack(Node* node);
    static ShaderEffect* darken(Node* node);
    static ShaderEffect* whiten(Node* node);
    static ShaderEffect* redden(Node* node);
    static ShaderEffect* makeTransparent(Node* node);
    static ShaderEffect* clearEffect(Node* node);

    void init(Node* node, std::string_view shaderFile);

    Ref<Shader> glProgramState;
};

} // namespace torvane
