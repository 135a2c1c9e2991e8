#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane {

/// A node's look: a fragment shader on top of the sprite vertex shader, with that node's float uniforms.
/// The text sees `v_texCoord`, `v_color` (premultiplied) and `u_texture`.
class Shader : public RefCounted {
public:
    using Uniforms = std::vector<std::pair<std::string, float>>;

    /// `name` identifies the text: shaders of one name share a program.
    Shader(std::string name, std::string fragmentText) : name(std::move(name)), fragmentText(std::move(fragmentText)) {}
    /// A new look from an asset file. Throws `AssetError` when it is missing.
    static Ref<Shader> fromFile(std::string_view fileName);

    void setUniform(std::string_view uniform, float value);
    /// 0 unless set.
    float getUniform(std::string_view uniform) const;

    const std::string& getName() const { return name; }
    const std::string& getFragmentText() const { return fragmentText; }
    bool looksLike(const Shader& other) const { return name == other.name && uniforms == other.uniforms; }

private:
    std::string name;
    std::string fragmentText;
    Uniforms uniforms;
};

} // namespace torvane
