#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// The bar of saved coins, fuel and stars, which hangs down and to the left from its position. It refreshes on
/// `events::updateResourceNode` and `events::updateResourceNodeSimple`.
///
/// Its children "coinLabel", "fuelLabel" and "starLabel" hold the only copy of what it shows; whatever concerns a
/// counter that is not shown does nothing.
class ResourceNode : public Node {
public:
    static ResourceNode* create(bool showCoins = true, bool showFuel = false, bool showStars = false,
                                bool showCoinAdd = false, bool showFuelAdd = false);
    void init(bool showCoins, bool showFuel, bool showStars, bool showCoinAdd, bool showFuelAdd);

    /// Shows the saved values. The sparkle, with its sound, and the pop are only for counters that change.
    void updateValues(bool withParticles, bool withPop);
    /// Leaves coins that are saved already out of what the bar shows, as those of a prize still being unwrapped, until
    /// they are let in again.
    void holdBackCoins(int amount) { coinsHeldBack += amount; }
    void letInCoins(int amount) { coinsHeldBack -= amount; }
    /// The same for a value that is not the saved one, as in a count-up.
    void setCoinValueManually(int value, bool withParticles, bool withPop);
    void setFuelValueManually(int value, bool withParticles, bool withPop);
    /// What the label shows, or 0.
    int getApparentCoinValue() const;
    int getApparentFuelValue() const;

    void disableButtons() { setButtonsTouchable(false); }
    void enableButtons() { setButtonsTouchable(true); }

    void playCoinParticleAndSound();
    void playFuelParticleAndSound();
    void playStarParticleAndSound();

    // Warnings that there is too little.
    void blinkCoinRed(bool withSound);
    void blinkStarRed(bool withSound);
    void blinkFuelRed(bool withSound);
    void blinkZeroFuel();

private:
    /// What sets one of the three counters apart.
    struct Counter;
    static const Counter coins, fuel, stars;

    void showValue(const Counter& counter, int value, bool withParticles, bool withPop);
    int getApparentValue(const Counter& counter) const;
    void playParticleAndSound(const Counter& counter);
    void blinkRed(const Counter& counter, bool withSound);
    void setButtonsTouchable(bool touchable);

    int coinsHeldBack = 0;
};

} // namespace torvane
