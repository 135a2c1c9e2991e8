/*
 * Initialises the borrowed analytics kit on construction, before any event can be logged through
 * it.
 */
#include "core/AnalysisManager.h"

namespace torvane {

AnalysisManager::AnalysisManager(AnalyticsKit& kit) : kit(kit) {
    kit.init();
}

void AnalysisManager::sendFIREvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    kit.logEvent(eventName, parameters);
}

} // namespace torvane
