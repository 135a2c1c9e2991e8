/*
 * Loads a shader file, keeps it in glProgramState and puts it on the node; gray scale then sets a
 * uniform, which needs install to have run first.
 */
#include "ui_kit/ShaderEffect.h"

#include "engine/scene/Node.h"

namespace torvane {

void ShaderEffect::initGrayScale(Node* node) {
    install(node, "grayscale.fsh");
    glProgramState->setUniform("grayScalability", 1);
}

void ShaderEffect::install(Node* node, std::string_view shaderFile) {
    glProgramState = Shader::fromFile(shaderFile);
    node->setShader(glProgramState);
}

} // namespace torvane
