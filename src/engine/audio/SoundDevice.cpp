/*
 * Routes each voice by its file type: .mp3 goes to SDL_mixer's single music stream, the rest to
 * the EffectMixer with samples from the cache. The effects join the music in a post-mix callback,
 * which SDL runs on its audio thread. start() sets a position, adjust() only volume, pause and
 * loop, and the id held in Music decides which side a call is meant for.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace torvane {

namespace {

/// About 23 ms.
constexpr int framesPerBuffer = 1024;

// Case matters: a name ending in .MP3 is taken for an effect.
bool isMusic(const std::string& path) {
    return path.ends_with(".mp3");
}

void mixEffects(void* mixer, Uint8* bytes, int size) {
    static_cast<EffectMixer*>(mixer)->mixInto({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

/// ALSA writes a page of complaints to standard error for each device that is not there; one warning of ours will do.
bool openQuietly() {
    // The redirection holds for the whole process, so the old descriptor is put back whether or
    // not the opening worked.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);

    // SDL then converts for the hardware itself, and the callback can count on 16-bit stereo at
    // 44100 Hz.
    constexpr int noFormatChanges = 0;
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(SampleCache::sampleRate, AUDIO_S16SYS, SampleCache::channels,
                                            framesPerBuffer, nullptr, noFormatChanges) == 0;

    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return opened;
}

} // namespace

struct SoundDevice::Music {
    int id;
    // As the stream was started, for adjust() to compare with.
    bool loop;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

std::unique_ptr<SoundDevice> SoundDevice::open() {
    if (openQuietly())
        return std::make_unique<SoundDevice>();
    logWarning("No sound device, so the game runs silent: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

SoundDevice::SoundDevice() {
    Mix_SetPostMix(mixEffects, &effects);
}

SoundDevice::~SoundDevice() {
    // Unhooked first, so that the audio thread is done with the effects before they go. The music
    // is freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::start(int id, const Voice& voice) {
    if (!isMusic(voice.path)) {
        // Decodes on the calling thread if the file was not preloaded.
        effects.start(id, samples.get(voice.path), voice);
        return;
    }
    music = std::make_unique<Music>(Music{id, voice.loop, {Mix_LoadMUS(voice.path.c_str()), Mix_FreeMusic}});
    // Silent until adjust() has set the volume and the pause.
    Mix_VolumeMusic(0);
    // -1 repeats without end, 1 plays once. The fade lasts 0 ms; this call is used because it
    // takes a position.
    if (!music->stream || Mix_FadeInMusicPos(music->stream.get(), voice.loop ? -1 : 1, 0, voice.time) != 0)
        logWarning("Cannot play {}: {}", voice.path, SDL_GetError());
    adjust(id, voice);
}

void SoundDevice::adjust(int id, const Voice& voice) {
    if (!music || music->id != id) {
        effects.adjust(id, voice);
    } else if (music->loop != voice.loop) {
        // The repeat count is fixed when playing starts, so the piece is started again from the
        // voice's time. The new Music has the new loop value, so the adjust() inside start() does
        // not come back here.
        start(id, voice);
    } else {
        if (voice.paused)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
        // Half volume is 0.5 * 128 = 64.
        Mix_VolumeMusic(static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME)));
    }
}

void SoundDevice::stop(int id) {
    if (music && music->id == id)
        music.reset();
    else
        effects.stop(id);
}

void SoundDevice::preload(const std::string& path) {
    if (!isMusic(path))
        samples.preload(path);
}

} // namespace torvane
