#pragma once

#include <string>

namespace torvane {

/// One playing of a sound file, as the game sees it.
struct Voice {
    std::string path;
    float duration = 0;
    double time = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
};

} // namespace torvane
