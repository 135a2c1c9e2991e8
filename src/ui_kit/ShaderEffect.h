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

    static ShaderEffect* createGrayScale(Node* node) { return make<ShaderEffect>(node, &ShaderEffect::initGrayScale); }
    static ShaderEffect* createBlack(Node* node) { return make<ShaderEffect>(node, &ShaderEffect::initBlack); }
    static ShaderEffect* darken(Node* node) { return make<ShaderEffect>(node, &ShaderEffect::initDarken); }
    static ShaderEffect* whiten(Node* node) { return make<ShaderEffect>(node, &ShaderEffect::initWhiten); }
    static ShaderEffect* redden(Node* node) { return make<ShaderEffect>(node, &ShaderEffect::initRedden); }
    static ShaderEffect* makeTransparent(Node* node) {
        return make<ShaderEffect>(node, &ShaderEffect::initTransparent);
    }
    static ShaderEffect* clearEffect(Node* node) { return make<ShaderEffect>(node, &ShaderEffect::initClearEffect); }

    void init(Node* node, void (ShaderEffect::*initLook)(Node*)) { (this->*initLook)(node); }

    Ref<Shader> glProgramState;

private:
    void initGrayScale(Node* node);
    void initBlack(Node* node) { install(node, "black.fsh"); }
    void initDarken(Node* node) { install(node, "darken.fsh"); }
    void initWhiten(Node* node) { install(node, "whiten.fsh"); }
    void initRedden(Node* node) { install(node, "redden.fsh"); }
    void initTransparent(Node* node) { install(node, "makeTransparent.fsh"); }
    void initClearEffect(Node* node) { install(node, "clear.fsh"); }
    void install(Node* node, std::string_view shaderFile);
};

} // namespace torvane
