/*
 * Writes each event as one debug line of the form "name key=value key=value", then passes it to
 * the observer, if set.
 */
#include "desktop/services/LogAnalytics.h"

#include "engine/base/Log.h"

namespace torvane {

void LogAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters)
        line += fmt::format(" {}={}", key, value);
    logDebug("analytics: {}", line);

    if (observer)
        observer(name, parameters);
}

} // namespace torvane
