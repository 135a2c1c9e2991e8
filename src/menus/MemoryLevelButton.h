#pragma once

#include "menus/LevelTile.h"

namespace torvane {

/// The tile of one level of the memory game, from 0: a brain that grows with the level.
class MemoryLevelButton : public LevelTile {
public:
    static MemoryLevelButton* create(int level) { return make<MemoryLevelButton>(level); }
    void init(int memoryLevel);

    bool isLevelLocked() const;

private:
    Event<Vec2> choose() const override;
};

} // namespace torvane
