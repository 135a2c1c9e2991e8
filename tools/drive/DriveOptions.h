/*
 * Holds what the command line asks of a run. An empty optional means that the option was not
 * given, which lets the driver tell a chosen zero from no choice.
 */
#pragma once

#include "core/Screens.h"
#include "desktop/CommandLine.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

enum class PilotKind { none, idle, automatic, monkey };

struct DriveOptions : CommonOptions {
    std::optional<int> level; ///< From 1.
    std::optional<Screen> screen;
    std::optional<PilotKind> pilot;
    std::string script;
    bool campaign = false;
    std::optional<int> upgrades;
    std::optional<int> progress;
    std::optional<int> coins;
    bool invincible = false;
    std::uint32_t seed = 1;
    std::optional<double> seconds;
    // Sorted by second, so the next shot due is at the front.
    std::multimap<double, std::string> shots;
    bool draw = false;
    std::size_t drawEvery = 1;
    bool hitBoxes = false;
    bool coinLedger = false;
    std::optional<double> backgroundEvery;

    void describeTo(CommandLine& commandLine);
};

std::string_view nameOf(Screen screen);

} // namespace torvane
