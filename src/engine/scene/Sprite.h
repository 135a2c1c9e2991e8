#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace torvane {

/// A node that shows one picture, stretched over its content box. It is anchored at its centre.
class Sprite : public Node {
public:
    /// Has size 0 and draws only its children.
    static Sprite* create() { return make<Sprite>(); }
    /// The atlas frame of that name, else the file.
    static Sprite* create(std::string_view picture) { return make<Sprite>(picture); }
    static Sprite* create(std::string_view picture, Vec2 position);
    static Sprite* create(const SpriteFrame& frame) { return make<Sprite>(frame); }

    Sprite() { setAnchorPoint(0.5f, 0.5f); }
    void init() {}
    void init(std::string_view picture) { setPicture(picture); }
    void init(const SpriteFrame& shown) { setFrame(shown); }

    /// Both also take the picture's size.
    void setPicture(std::string_view picture) { setFrame(pictures::get(picture)); }
    void setFrame(const SpriteFrame& shown);
    /// Null until a picture is set.
    const SpriteFrame* getFrame() const { return frame; }

    void setBlend(Blend mode) { blend = mode; }

    void draw(const Canvas& canvas) const override;

private:
    const SpriteFrame* frame = nullptr;
    Blend blend = Blend::normal;
};

} // namespace torvane
