/*
 * Writes the report as a single JSON object through a thin wrapper around the rapidjson writer.
 * The overloads of write are picked by type and call one another for nested values. Percentiles
 * and peak memory are worked out only when toJson is called, so it belongs at the end of a run.
 */
#include "drive/Report.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sys/resource.h>

#include <algorithm>

namespace torvane {
namespace {

class Json {
public:
    Json() {
        // Further decimals are cut off, not rounded: 12.3456 is written as 12.345.
        writer.SetMaxDecimalPlaces(3);
        writer.StartObject();
    }

    template <class T>
    void add(const std::string& key, const T& value) {
        writer.Key(key.c_str());
        write(value);
    }

    // Closes the object opened by the constructor, so it may be called once, after the last add.
    std::string finish() {
        writer.EndObject();
        return buffer.GetString();
    }

private:
    void write(int value) { writer.Int(value); }
    void write(double value) { writer.Double(value); }
    void write(const std::string& value) { writer.String(value.c_str()); }

    template <class T>
    void write(const std::optional<T>& value) {
        // An empty value becomes null, so its key is still present for readers.
        if (value)
            write(*value);
        else
            writer.Null();
    }

    template <class T>
    void write(const std::vector<T>& list) {
        writer.StartArray();
        for (const T& value : list)
            write(value);
        writer.EndArray();
    }

    template <class Key, class T>
    void write(const std::map<Key, T>& map) {
        writer.StartObject();
        // JSON keys must be strings, so a level number 3 becomes "3".
        for (const auto& [key, value] : map)
            add(fmt::format("{}", key), value);
        writer.EndObject();
    }

    // Has to stand before the writer, which is constructed on it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

// Takes the samples by value because nth_element reorders them. The index rounds down: of 200
// samples, the 99th percentile is at 199 * 99 / 100 = 197.
double percentile(std::vector<float> samples, std::size_t percent) {
    if (samples.empty())
        return 0;
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() - 1) * percent / 100);
    std::ranges::nth_element(samples, nth);
    return *nth;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in kilobytes, hence the single division.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

std::string Report::toJson() const {
    Json json;
    json.add("outcome", outcome);
    json.add("scene", scene);
    json.add("seconds", seconds);
    json.add("level_complete_at", levelCompleteAt);
    json.add("spawned", spawned);
    json.add("coins", coins);
    json.add("stars", stars);
    // These keys are left out altogether when plays are not being counted, unlike the empty values
    // written as null.
    if (plays) {
        json.add("plays", *plays);
        json.add("total_stars", totalStars);
        json.add("win_seconds", winSeconds);
        json.add("won_coins", wonCoins);
    }
    json.add("missing_assets", missingAssets);
    json.add("leaked_nodes", leakedNodes);
    json.add("leaked_bodies", leakedBodies);
    json.add("preload_ms", preloadMs);
    json.add("start_ms", startMs);
    json.add("tick_ms_p50", percentile(tickMs, 50));
    json.add("tick_ms_p99", percentile(tickMs, 99));
    // Without frame samples the drawing figures are omitted, so zeros cannot pass for
    // measurements.
    if (!frameMs.empty()) {
        json.add("frame_ms_p50", percentile(frameMs, 50));
        json.add("frame_ms_p99", percentile(frameMs, 99));
        json.add("draw_calls_max", drawCallsMax);
    }
    json.add("unanswered_seconds", unansweredSeconds);
    json.add("backgrounds", backgrounds);
    json.add("lost_in_background", lostInBackground);
    json.add("unsaved_rows", unsavedRows);
    json.add("peak_memory_mb", peakMegabytes());
    // Written as a string of sixteen hex digits, since many JSON readers lose precision in
    // integers above 2^53.
    json.add("state_hash", fmt::format("{:016x}", stateHash));
    return json.finish();
}

} // namespace torvane
