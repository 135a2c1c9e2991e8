#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace torvane {

/// Collects the log for as long as it lives.
struct LogCapture {
    LogCapture() {
        redirectLog([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level >= LogLevel::warning)
                complaints.emplace_back(line);
        });
    }
    ~LogCapture() { redirectLog({}); }

    std::vector<std::string> lines;
    /// The warnings and errors.
    std::vector<std::string> complaints;
};

} // namespace torvane
