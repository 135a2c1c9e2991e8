#include "ui_kit/ShaderEffect.h"

#include "engine/scene/Node.h"

namespace torvane {

ShaderEffect* ShaderEffect::createGrayScale(Node* node) {
    auto* effect = make<ShaderEffect>(node, "grayscale.fsh");
    effect->glProgramState->setUniform("grayScalability", 1);
    return effect;
}

ShaderEffect* ShaderEffect::createBlack(Node* node) {
    return make<ShaderEffect>(node, "black.fsh");
}

ShaderEffect* ShaderEffect::darken(Node* node) {
    return make<ShaderEffect>(node, "darken.fsh");
}

ShaderEffect* ShaderEffect::whiten(Node* node) {
    return make<ShaderEffect>(node, "whiten.fsh");
}

ShaderEffect* ShaderEffect::redden(Node* node) {
    return make<ShaderEffect>(node, "redden.fsh");
}

ShaderEffect* ShaderEffect::makeTransparent(Node* node) {
    return make<ShaderEffect>(node, "makeTransparent.fsh");
}

ShaderEffect* ShaderEffect::clearEffect(Node* node) {
    return make<ShaderEffect>(node, "clear.fsh");
}

void ShaderEffect::init(Node* node, std::string_view shaderFile) {
    glProgramState = Shader::fromFile(shaderFile);
    node->setShader(glProgramState);
}

} // namespace torvane
