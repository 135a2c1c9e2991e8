/*
 * Sends each line to the redirection if one is set, else to a spdlog logger that is built on first
 * use.
 */
#include "engine/base/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace torvane {
namespace {

std::function<void(LogLevel, std::string_view)> redirection;

spdlog::logger& logger() {
    static const std::shared_ptr<spdlog::logger> instance = [] {
        // The registry keeps the levels it reads here and gives them to the logger created next.
        spdlog::cfg::load_env_levels();
        auto created = spdlog::stderr_logger_mt("torvane");
        created->set_pattern("%n: %l: %v");
        return created;
    }();
    return *instance;
}

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    if (redirection) {
        redirection(level, line);
        return;
    }
    // Indexed by LogLevel, so the order must match that enum: warning is 2 and picks warn. A new
    // level needs its entry here.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    logger().log(levels[static_cast<int>(level)], spdlog::string_view_t{line.data(), line.size()});
}

void redirectLog(std::function<void(LogLevel, std::string_view)> sink) {
    redirection = std::move(sink);
}

} // namespace torvane
