#pragma once

#include "platform/AnalyticsKit.h"

#include <functional>

namespace torvane {

/// Analytics that go to the debug log and nowhere else.
class LogAnalytics : public AnalyticsKit {
public:
    void init() override {}
    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    /// Lets a test see the events.
    std::function<void(const std::string& name, const AnalyticsParameters& parameters)> observer;
};

} // namespace torvane
