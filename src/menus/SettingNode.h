#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// The map's settings panel: music, effects and steering, and in Persian a way to the game's social page.
class SettingNode : public Node {
public:
    static SettingNode* create() { return make<SettingNode>(); }
    void init();

    /// Of the map's veil under the panel.
    int swallowerIndex = -1;

private:
    void addRows(Size board);
    void close();
};

} // namespace torvane
