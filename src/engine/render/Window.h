#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

#include <memory>
#include <string>

namespace torvane {

class Node;

class Renderer;

/// A surface with an OpenGL ES 2 context, on a display or off screen. It shows the director's picture as large as
/// fits, with black bars around it.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    /// Throws `std::runtime_error`, saying what is missing, when there is no display or no OpenGL ES 2.
    Window(Size pixels, Mode mode, const ContextAttributes& attributes = {});
    ~Window();

    void setTitle(const std::string& title);
    void setIcon(const Image& icon);
    Size getPixelSize() const;
    /// From the window's own coordinates, as in pointer events, to world space.
    Vec2 toWorld(Vec2 windowPoint) const;
    /// The same for a point given as shares of the window's width and height.
    Vec2 shareToWorld(Vec2 share) const;

    /// Draws the director's present state, and gives the number of draw calls.
    int draw();
    /// The same for that node alone, in place of the director's state, such as a still picture before the game starts.
    int draw(const Node& still);
    void present();
    /// Waits until the picture is complete.
    void finish();
    /// The picture last drawn, without the bars.
    Image readPixels();

private:
    struct Handles;

    Rect viewport() const;
    /// Puts the list on the screen, as a picture of that scene.
    int render(const Node* scene);

    std::unique_ptr<Handles> handles;
    std::unique_ptr<Renderer> renderer;
    DrawList list;
    const Node* shownScene = nullptr; // only compared
};

} // namespace torvane
