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

/// Decodes Ogg Vorbis effects to stereo samples and keeps them, ahead of time on a thread of its own when asked to.
class SampleCache {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    using Samples = std::vector<std::int16_t>;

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
