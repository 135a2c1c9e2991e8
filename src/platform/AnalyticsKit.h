#pragma once

#include <map>
#include <string>

namespace torvane {

using AnalyticsParameters = std::map<std::string, std::string>;

/// The analytics service: it takes named events with text parameters and answers nothing.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    virtual void init() = 0;
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

} // namespace torvane
