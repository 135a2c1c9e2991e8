#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace torvane {

/// Decodes Ogg Vorbis effects at the device's rate and keeps them, ahead of time on a thread of its own when asked to.
class SampleCache {
public:
    static constexpr int sampleRate = 44100;
    /// Of the device.
    static constexpr int channels = 2;
    /// Nearly every effect is mono, and is kept so: the mixer gives its one channel to both sides. Every effect is held
    /// from the start to the end of the game, and as stereo they would take twice the memory.
    struct Samples {
        std::vector<std::int16_t> values; ///< interleaved
        int channels = SampleCache::channels;

        std::size_t frames() const { return values.size() / channels; }
    };

    SampleCache();

    void preload(const std::string& path);
    /// Decodes the file now if that has not been done. One that cannot be decoded has no samples.
    std::shared_ptr<const Samples> get(const std::string& path);
    void forget(const std::string& path);
    void clear();

private:
    void decodeWaitingFiles(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::string> waiting;
    std::map<std::string, std::shared_ptr<const Samples>> decoded;
    /// Last, so that it is joined before what it uses goes.
    std::jthread worker;
};

} // namespace torvane
