#pragma once

#include "platform/AnalyticsKit.h"

#include <string>

namespace torvane {

/// Hands the game's named events to the analytics service, exactly as their senders give them.
class AnalysisManager {
public:
    explicit AnalysisManager(AnalyticsKit& kit);

    void sendFIREvent(const std::string& eventName, const AnalyticsParameters& parameters);

private:
    AnalyticsKit& kit;
};

} // namespace torvane
