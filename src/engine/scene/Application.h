#pragma once

namespace torvane {

/// The bits per pixel that an application asks of the drawing surface.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamples = 0;
};

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Called once the director knows the frame size. False gives up.
    virtual bool start() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace torvane
