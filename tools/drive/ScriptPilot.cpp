/*
 * Loads a whole touch script into a time-ordered queue, then feeds its steps to the director's
 * touches as the caller's clock advances. Malformed lines throw during construction, so playback
 * does no parsing.
 */
#include "drive/ScriptPilot.h"

#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace torvane {

ScriptPilot::ScriptPilot(const std::string& path) {
    const std::map<std::string, TouchPhase> phases{
        {"down", TouchPhase::began}, {"move", TouchPhase::moved}, {"up", TouchPhase::ended}};
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");

    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Without a #, find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        if ((words >> std::ws).eof())
            continue;
        double seconds = 0;
        std::string verb;
        Step step{};
        if (!(words >> seconds >> verb >> step.finger >> step.place.x >> step.place.y) || !phases.contains(verb))
            throw std::runtime_error(fmt::format("{}:{}: expected SECONDS down|move|up FINGER X Y", path, number));
        step.phase = phases.at(verb);
        // Lines may be out of time order; those with equal seconds replay in file order.
        steps.emplace(seconds, step);
    }
}

void ScriptPilot::act(double seconds) {
    // Catches up on all due steps: act(1.0) pushes those at 0.5 and 0.9. Erasing follows the push
    // because step refers into the map.
    for (; !steps.empty() && steps.begin()->first <= seconds; steps.erase(steps.begin())) {
        const Step& step = steps.begin()->second;
        director().touches().push(step.phase, step.finger, step.place);
    }
}

} // namespace torvane
