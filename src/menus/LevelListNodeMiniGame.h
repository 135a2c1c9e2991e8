#pragma once

#include "menus/LevelListNode.h"

namespace torvane {

/// The level list of the memory game's zone.
class LevelListNodeMiniGame : public LevelListNode {
public:
    static LevelListNodeMiniGame* create() { return make<LevelListNodeMiniGame>(); }
    void init();
};

} // namespace torvane
