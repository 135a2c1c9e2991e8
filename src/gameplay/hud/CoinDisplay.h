#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Node.h"

#include <array>

namespace torvane {

class Label;
class LoadingBar;
class ResourceNode;

/// Credits the coins caught in a level, in memory, and shows them: on the resource bar, and as the three stars that
/// fill up below it.
class CoinDisplay : public Node {
public:
    static CoinDisplay* create() { return make<CoinDisplay>(); }
    void init();
    void update(float dt) override;

    /// The multiplier is only seen while it is above 1.
    void setCoinMultiplierLabel(int value, bool pop);
    /// The middle of a resource bar's coin, in world space.
    static Vec2 coinIconOf(const ResourceNode& bar);

    /// For the HUD to add, so that a win screen can lift it alone above its veil.
    Ref<ResourceNode> resourceNode;

private:
    void addMultiplier();
    void placeMultiplier();
    void addStarBars();
    void addCoin(float value);
    void playChing();
    void updateStarBars();
    void celebrateStar(LoadingBar& bar);

    Label* timesLabel = nullptr;
    Label* multiplierLabel = nullptr;
    std::array<LoadingBar*, starsPerLevel> starBars{};
    /// Of the second and the third star.
    std::array<bool, 2> starReached{};
    int framesSinceChing = 0;
    int chingCount = 0;
    int chingPitch = 0;
};

} // namespace torvane
