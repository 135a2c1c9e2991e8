/*
 * Ties each command line option of the drive tool to the field it fills. Readers are registered
 * first and run later, when the command line meets their option, and they write straight into this
 * object. It must therefore stay where it is until parsing is done. The table of screen names
 * serves both ways, from a name to a screen and back.
 */
#include "drive/DriveOptions.h"

#include <algorithm>
#include <limits>

namespace torvane {
namespace {

constexpr int levelCount = 81;
constexpr double longestRun = 1e7;

// A screen handed to nameOf needs an entry here, since the result of that search is used
// unchecked.
const std::map<std::string, Screen> screensByName{
    {"logo", Screen::logo},
    {"store-message", Screen::bazaarMessage},
    {"update-message", Screen::updateMessage},
    {"intro", Screen::intro},
    {"map", Screen::map},
    {"upgrade", Screen::upgrade},
    {"game", Screen::game},
    {"memory", Screen::memory},
    {"outro", Screen::outro},
    {"loading", Screen::loading},
    {"test", Screen::test},
};

template <class Target>
CommandLine::Reader wholeNumber(Target& target, long least, long most) {
    // The bounds are copied because they are gone when the reader runs; the target is a reference,
    // so that the option's own field is written.
    return [=, &target](const std::string& text) { target = CommandLine::readWholeNumber(text, least, most); };
}

} // namespace

void DriveOptions::describeTo(CommandLine& commandLine) {
    commandLine.addOption("--level", "N", "Start in level N; with --scene, the level that screen is for",
                          wholeNumber(level, 1, levelCount));
    commandLine.addChoice("--scene", "Start in this screen (logo)", screensByName, screen);
    // The type is spelled out because it cannot be deduced from a braced list.
    commandLine.addChoice<PilotKind>("--pilot", "Who plays (auto in a level, else none)",
                                     {{"none", PilotKind::none},
                                      {"idle", PilotKind::idle},
                                      {"auto", PilotKind::automatic},
                                      {"monkey", PilotKind::monkey}},
                                     pilot);
    commandLine.addOption("--script", "FILE", "Touches, one a line: SECONDS down|move|up FINGER X Y",
                          [this](const std::string& text) { script = text; });
    commandLine.addFlag("--campaign", "Play from the logo to the outro", campaign);
    commandLine.addOption("--upgrades", "K", "Every bird's first two stats at level K", wholeNumber(upgrades, 0, 30));
    // Giving 0 differs from leaving the option out: the driver then still writes a save with no
    // wins and the intro already shown.
    commandLine.addOption("--progress", "N", "Start with the first N levels won with three stars",
                          wholeNumber(progress, 0, levelCount));
    commandLine.addOption("--coins", "N", "Start with N coins", wholeNumber(coins, 0, 1'000'000'000));
    commandLine.addFlag("--invincible", "The flock takes no damage", invincible);
    commandLine.addOption("--seed", "S", "Of the game and of the pilot (1)",
                          wholeNumber(seed, 0, std::numeric_limits<std::uint32_t>::max()));
    // Left empty unless given, so that the driver can choose a limit that suits the kind of run.
    commandLine.addOption("--seconds", "T", "Stop after T seconds (900; a campaign has no limit)",
                          [this](const std::string& text) { seconds = CommandLine::readNumber(text, 0, longestRun); });
    commandLine.addOption(
        "--shot", "T:FILE", "Write a PNG of the screen at second T; repeatable", [this](const std::string& text) {
            // Only the first colon divides, so 12.5:a:b.png means second 12.5 and the file
            // a:b.png.
            const std::size_t colon = text.find(':');
            if (colon == std::string::npos)
                throw std::invalid_argument("T:FILE");
            // Two shots may ask for the same second, and both are kept.
            shots.emplace(CommandLine::readNumber(text.substr(0, colon), 0, longestRun), text.substr(colon + 1));
        });
    commandLine.addFlag("--draw", "Draw every tick, and time it", draw);
    commandLine.addOption("--draw-every", "N", "With --draw, time only every Nth frame",
                          wholeNumber(drawEvery, 1, 1000));
    commandLine.addFlag("--hit-boxes", "Outline the physics shapes", hitBoxes);
    commandLine.addFlag("--coin-ledger", "Print what every level can pay towards its stars, and play nothing",
                        coinLedger);
    commandLine.addOption(
        "--background-every", "T",
        "Send the game to the background and back every T seconds, and compare its save with it",
        [this](const std::string& text) { backgroundEvery = CommandLine::readNumber(text, 0.01, longestRun); });
}

std::string_view nameOf(Screen screen) {
    // The view points into the key of a table that lives as long as the program, so it may be
    // kept.
    return std::ranges::find(screensByName, screen, [](const auto& entry) { return entry.second; })->first;
}

} // namespace torvane
