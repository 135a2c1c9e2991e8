/*
 * Reads a look's shader text from an asset file, and keeps its uniforms as a flat list of names
 * and values, searched from the front.
 */
#include "engine/render/Shader.h"

#include "engine/base/AssetError.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace torvane {

Ref<Shader> Shader::fromFile(std::string_view fileName) {
    std::string text = files::readText(fileName);
    if (text.empty())
        throw AssetError(std::string(fileName) + ": the shader is missing or empty");
    return makeRef<Shader>(std::string(fileName), std::move(text));
}

void Shader::setUniform(std::string_view uniform, float value) {
    // A name keeps the place where it was first set, and `looksLike` compares the lists in order,
    // so looks match only when set in the same order.
    const auto found = std::ranges::find(uniforms, uniform, &Uniforms::value_type::first);
    if (found != uniforms.end())
        found->second = value;
    else
        uniforms.emplace_back(uniform, value);
}

float Shader::getUniform(std::string_view uniform) const {
    const auto found = std::ranges::find(uniforms, uniform, &Uniforms::value_type::first);
    return found != uniforms.end() ? found->second : 0;
}

} // namespace torvane
