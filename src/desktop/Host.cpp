#include "desktop/Host.h"

#include "core/GameApplication.h"
#include "desktop/Folders.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

namespace torvane {
namespace {

using Clock = std::chrono::steady_clock;

/// A slow display is kept up with by this many ticks a picture; time lost beyond that is dropped.
constexpr int mostTicksPerPicture = 3;

} // namespace

Host::Host(const HostOptions& options)
    : saveFolder(options.saveDir.empty() ? defaultSaveFolder() : std::filesystem::path(options.saveDir)),
      saveLock(saveFolder), services({.ads = options.ads, .settings = settingsFromEnvironment()}),
      application(GameApplication::create(services, {.language = options.language})),
      window(options.size, options.fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed,
             application->contextAttributes()),
      input(window) {
    seedRandom(std::random_device{}());
    files::setRoot(findAssetFolder().string());
    files::setWritablePath(saveFolder.string());
    audio::openDevice();
    director().setFrameSize(window.getPixelSize());
    window.setTitle(GameApplication::title);
    // While the start waits for a save that another program holds, the window shows the first screen's picture and
    // answers. Its events are taken in, and handled once the game has started; but a quit, by the window or by a
    // signal, ends the wait and the game at once, and stays in the queue.
    services.keepAnsweringWith([this, shown = Clock::time_point{}, picture = Ref<Node>()]() mutable {
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT)) {
            director().end();
            return false;
        }
        if (const Clock::time_point now = Clock::now(); now - shown > std::chrono::milliseconds(100)) {
            if (shown == Clock::time_point{})
                picture = application->createWaitingPicture();
            shown = now;
            picture ? window.draw(*picture) : window.draw();
            window.present();
        }
        return true;
    });
    if (!application->start())
        throw std::runtime_error("the game could not start");
    // The wait is over, and its picture goes.
    services.keepAnsweringWith({});
    if (const std::string icon = files::fullPath("icon.png"); !icon.empty())
        window.setIcon(Image::load(icon));
}

Host::~Host() {
    application.reset();
    audio::shutDown();
}

void Host::run() {
    // Ended while its start waited for the save: nothing was played, and nothing is saved.
    if (director().hasEnded())
        return;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(director().getFrameInterval()));
    Clock::time_point nextTick = Clock::now();
    while (!director().hasEnded()) {
        SDL_Event event;
        if (!director().isLooping() && SDL_WaitEvent(&event)) {
            handle(event);
            nextTick = Clock::now();
        }
        while (SDL_PollEvent(&event))
            handle(event);

        for (int ticks = 0; director().isLooping() && nextTick <= Clock::now(); nextTick += interval) {
            if (++ticks > mostTicksPerPicture) {
                nextTick = Clock::now();
                break;
            }
            input.update();
            director().tick();
        }
        window.draw();
        window.present();
        std::this_thread::sleep_until(nextTick);
    }
    setInBackground(true);
}

void Host::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        director().end();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        setInBackground(true);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        setInBackground(false);
    else if (director().isLooping())
        input.handle(event);
}

void Host::setInBackground(bool inBackground) {
    if (inBackground != director().isLooping())
        return;
    if (inBackground) {
        input.cancel();
        application->enterBackground();
    } else {
        application->enterForeground();
    }
}

} // namespace torvane
