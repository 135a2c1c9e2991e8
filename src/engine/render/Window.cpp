/*
 * Opens an SDL window with an OpenGL ES 2 context, and carries pictures from the scene to it. The
 * constructor starts video, sets the context's attributes, makes the window and its context, and
 * only then the renderer. Either `draw` fills the list in world units and passes it to `render`,
 * which hands it to the renderer with the viewport; `present` then swaps the result onto the
 * screen. The viewport is worked out anew from the present sizes, and also serves to turn pointer
 * positions into world points.
 */
#include "engine/render/Window.h"

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Unloading it makes everything its statics point to look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace torvane {
namespace {

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

void startVideo(Window::Mode mode) {
    const bool offscreen = mode == Window::Mode::offscreen;
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Offscreen, an interrupt ends the program as usual; on a display, SDL turns it into a quit
    // event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // OpenGL ES through EGL, as on Wayland: through GLX, a missing driver ends the program in an X error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display: the game needs an X11 or Wayland session");
    // Left to itself, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // Undone here, because this runs within the constructor of `Handles`: when that throws,
        // its destructor does not run.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: the game needs an X11 or Wayland session");
    }
}

// SDL applies these to windows and contexts made later, so this has to come before
// `SDL_CreateWindow`.
void askForContext(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

Uint32 flagsFor(Window::Mode mode) {
    constexpr Uint32 onDisplay = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Window::Mode::offscreen    ? SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN
           : mode == Window::Mode::fullscreen ? onDisplay | SDL_WINDOW_FULLSCREEN_DESKTOP
                                              : onDisplay;
}

} // namespace

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    explicit Handles(Mode mode) { startVideo(mode); }
    Handles(const Handles&) = delete;
    // The context goes before its window, and both before the video subsystem. Either may be null
    // when the constructor of `Window` gave up halfway.
    ~Handles() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(Size pixels, Mode mode, const ContextAttributes& attributes) : handles(std::make_unique<Handles>(mode)) {
    askForContext(attributes);
    if (SDL_DisplayMode desktop; mode == Mode::fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        pixels = {static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
    handles->window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(pixels.width), static_cast<int>(pixels.height), flagsFor(mode));
    if (handles->window)
        handles->context = SDL_GL_CreateContext(handles->window);
    // Without a window the context stays null too, so one check covers both.
    if (!handles->context)
        fail("no OpenGL ES 2: install your graphics driver, or Mesa's libegl1, libgles2 and libgl1-mesa-dri");
    SDL_GL_SetSwapInterval(mode == Mode::offscreen ? 0 : 1);
    renderer = std::make_unique<Renderer>();
}

// Defined here, where `Handles` and `Renderer` are complete types. The renderer is declared after
// the handles and so goes first, while its context still exists.
Window::~Window() = default;

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(handles->window, title.c_str());
}

void Window::setIcon(const Image& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handles->window, surface);
    SDL_FreeSurface(surface);
}

Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handles->window, &width, &height);
    // At least 1, as `shareToWorld` divides by a width that is scaled from these.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Window::toWorld(Vec2 windowPoint) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handles->window, &width, &height);
    return shareToWorld({windowPoint.x / static_cast<float>(std::max(width, 1)),
                         windowPoint.y / static_cast<float>(std::max(height, 1))});
}

Vec2 Window::shareToWorld(Vec2 share) const {
    const Size pixels = getPixelSize();
    const Rect view = viewport();
    // The share counts down from the top, the world up from the bottom. With 1280x800 pixels, a
    // 1280x720 frame and a design width of 2048, the share (0.5, 0.5) is pixel (640, 400); less
    // the bar of 40 that is (640, 360), and times 2048 / 1280 it is (1024, 576).
    return (Vec2{share.x * pixels.width, (1 - share.y) * pixels.height} - view.origin()) *
           (visibleSize().width / view.width);
}

int Window::draw() {
    list.reset(visibleSize(), viewport().width / visibleSize().width);
    director().draw(list);
    return render(director().getRunningScene());
}

int Window::draw(const Node& still) {
    list.reset(visibleSize(), viewport().width / visibleSize().width);
    paint(still, list);
    return render(&still);
}

void Window::present() {
    SDL_GL_SwapWindow(handles->window);
}

void Window::finish() {
    renderer->finish();
}

Image Window::readPixels() {
    return renderer->readPixels(viewport());
}

int Window::render(const Node* scene) {
    list.dropHidden();
    // `std::exchange` stores the scene and gives the one before, so the renderer is told of a new
    // scene only when the pointer changes.
    renderer->render(list, viewport(), std::exchange(shownScene, scene) != scene);
    return static_cast<int>(list.getBatches().size());
}

Rect Window::viewport() const {
    const Size pixels = getPixelSize();
    const Size frame = director().getFrameSize();
    // The smaller ratio lets both sides fit: a 1280x720 frame on 1920x1200 pixels gets min(1.5,
    // 1.67) = 1.5, so 1920x1080 with bars of 60 above and below.
    const Size fitted = frame * std::min(pixels.width / frame.width, pixels.height / frame.height);
    return {pixels.center() - fitted.center(), fitted};
}

} // namespace torvane
