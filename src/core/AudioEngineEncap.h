#pragma once

#include "engine/audio/Audio.h"

#include <cmath>
#include <functional>
#include <string>

namespace torvane {

/// The game's only way to the audio engine. Volumes are squared on the way in, so that sliders and fades sound even.
class AudioEngineEncap {
public:
    AudioEngineEncap() = delete;

    /// The engine needs no device: until the host opens one it keeps time in silence.
    static bool lazyInit() { return audio::getVoiceLimit() > 0; }
    static void end() { audio::shutDown(); }

    static int play2d(const std::string& name, bool loop, float volume) {
        return audio::play(name, loop, volume * volume);
    }
    static void preload(const std::string& name) { audio::preload(name); }
    static void preload(const std::string& name, const std::function<void(bool)>& callback) {
        callback(audio::preload(name));
    }
    static void setFinishCallback(int id, const audio::FinishCallback& callback) {
        audio::setFinishCallback(id, callback);
    }

    static int getMaxAudioInstance() { return audio::getVoiceLimit(); }
    static void setMaxAudioInstance(int count) { audio::setVoiceLimit(count); }

    static void stop(int id) { audio::stop(id); }
    static void pause(int id) { audio::pause(id); }
    static void resume(int id) { audio::resume(id); }
    static void stopAll() { audio::stopAll(); }
    static void pauseAll() { audio::pauseAll(); }
    static void resumeAll() { audio::resumeAll(); }

    static void setVolume(int id, float volume) { audio::setVolume(id, volume * volume); }
    static float getVolume(int id) { return std::sqrt(audio::getVolume(id)); }
    static void setLoop(int id, bool loop) { audio::setLoop(id, loop); }
    static bool isLoop(int id) { return audio::isLoop(id); }
    static void setCurrentTime(int id, float seconds) { audio::setCurrentTime(id, seconds); }
    static float getCurrentTime(int id) { return audio::getCurrentTime(id); }
    static float getDuration(int id) { return audio::getDuration(id); }

    static void uncache(const std::string& name) { audio::uncache(name); }
    static void uncacheAll() { audio::uncacheAll(); }
};

} // namespace torvane
