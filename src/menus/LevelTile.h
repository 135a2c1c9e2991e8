#pragma once

#include "engine/widgets/Button.h"

namespace torvane {

/// One button of a level list. Pressing it chooses its level and has the map leave for it; a locked one is deaf.
class LevelTile : public Button {
public:
    /// An overall level from 1, or a memory level from 0.
    int getLevel() const { return level; }

protected:
    void initTile(int tileLevel, bool isPlayable, bool isBoss = false);

    /// Makes this level the one to play, and gives the event that takes the map there.
    virtual Event<Vec2> choose() const = 0;

private:
    void start();

    int level = 0;
};

} // namespace torvane
