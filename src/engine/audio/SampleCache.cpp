/*
 * Turns Ogg Vorbis files into 16-bit samples at the device's rate and shares them out by path. A
 * worker thread takes paths from a queue and calls the same get() that the players use, so both
 * ways fill one map. The mutex guards queue and map but is let go while decoding. Samples are
 * handed out as shared pointers, so forgetting a file does not pull them from under an effect that
 * is still playing.
 */
#include "engine/audio/SampleCache.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

namespace torvane {

namespace {

/// SDL_mixer could decode these too, but locks the device meanwhile, and the music would stutter.
SampleCache::Samples decode(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return {};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    const vorbis_info& format = *ov_info(&file, -1);
    SampleCache::Samples samples;
    // Files with more than two channels are brought down to two by the converter.
    samples.channels = format.channels == 1 ? 1 : SampleCache::channels;
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format.channels), static_cast<int>(format.rate),
                           AUDIO_S16SYS, static_cast<Uint8>(samples.channels), SampleCache::sampleRate),
        SDL_FreeAudioStream);
    if (!converter)
        return {};

    constexpr int littleEndian = 0;
    constexpr int signedSamples = 1;
    constexpr int sampleSize = sizeof(std::int16_t);
    std::array<char, 16384> block;
    long size = 0;
    // 0 is the end and a negative size an error; either way what was decoded so far is kept.
    while ((size = ov_read(&file, block.data(), block.size(), littleEndian, sampleSize, signedSamples, nullptr)) > 0)
        SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(size));
    // The converter holds back some input for resampling; without the flush the tail would be
    // missing.
    SDL_AudioStreamFlush(converter.get());

    const int byteCount = SDL_AudioStreamAvailable(converter.get());
    samples.values.resize(byteCount / sampleSize);
    SDL_AudioStreamGet(converter.get(), samples.values.data(), byteCount);
    return samples;
}

} // namespace

SampleCache::SampleCache() : worker([this](const std::stop_token& stop) { decodeWaitingFiles(stop); }) {}

void SampleCache::preload(const std::string& path) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(path);
    wakeUp.notify_one();
}

std::shared_ptr<const SampleCache::Samples> SampleCache::get(const std::string& path) {
    std::unique_lock lock(mutex);
    // A file that failed to decode is found here too, with empty samples, and is not tried again.
    if (const auto known = decoded.find(path); known != decoded.end())
        return known->second;
    lock.unlock();
    auto samples = std::make_shared<const Samples>(decode(path));
    lock.lock();
    // If the other thread decoded the same file meanwhile, emplace() keeps the first result and
    // both callers share it.
    return decoded.emplace(path, std::move(samples)).first->second;
}

void SampleCache::forget(const std::string& path) {
    const std::scoped_lock lock(mutex);
    std::erase(waiting, path);
    decoded.erase(path);
}

void SampleCache::clear() {
    const std::scoped_lock lock(mutex);
    waiting.clear();
    decoded.clear();
}

void SampleCache::decodeWaitingFiles(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        // False only when a stop is requested with nothing waiting; the destructor of the jthread
        // makes that request.
        if (!wakeUp.wait(lock, stop, [this] { return !waiting.empty(); }))
            return;
        const std::string path = std::move(waiting.front());
        waiting.pop_front();
        // get() locks the same mutex, which is not recursive, so holding on to it here would
        // deadlock.
        lock.unlock();
        get(path);
    }
}

} // namespace torvane
