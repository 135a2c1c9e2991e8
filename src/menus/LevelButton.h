#pragma once

#include "core/GameTypes.h"
#include "menus/LevelTile.h"

#include <array>

namespace torvane {

/// The tile of one level of the campaign: its number or a boss's emblem, and the stars won in it.
/// It counts levels from 1 over the whole game.
class LevelButton : public LevelTile {
public:
    static LevelButton* create(int level) { return make<LevelButton>(level); }
    void init(int overallLevel);

    /// Turns the list to this button's page, once, when it has a new star to show.
    void update(float dt) override;

    static int getZoneForOverallLevel(int level);
    static int getLocalLevelFromOverallLevel(int level);

private:
    Event<Vec2> choose() const override;
    void addNumber(bool isPlayable);
    void addStarSlot();
    void showSavedStars();
    void showStar(int star, bool withEffects);

    /// From left to right; a locked button has none.
    std::array<Node*, starsPerLevel> starHolders{};
    bool hasNewStar = false;
};

} // namespace torvane
