#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Sprite.h"

#include <array>

namespace torvane {

class Button;
class CoinDisplay;
class Label;
class LoadingBar;
class Widget;
struct PowerUpSlot;

/// The tray at the bottom of the screen from which power-ups in stock are spent. While one runs, its button gives way
/// to a picture from which the colour drains.
class PowerUpFrame : public Sprite {
public:
    static PowerUpFrame* create(CoinDisplay& coins) { return make<PowerUpFrame>(coins); }
    void init(CoinDisplay& coins);

    /// From left to right; null when there is no such slot.
    Widget* getButton(int slot) const;
    void setButtonsTouchable(bool touchable);
    void updateNumberLabel(PowerUpCode code);

    /// Adds one to the stock, and saves it.
    static void updatePowerupSQL(PowerUpCode code);

    void update(float dt) override;

private:
    bool isHidingAnEnemy() const;
    template <class T>
    using BySlot = std::array<T*, allPowerUps.size()>;

    void addNumberLabel(int slot);
    void addButton(int slot);
    void addTimer(int slot);
    /// The middle of the slot's button.
    Vec2 getRestPosition(int slot) const;
    void addPowerUpListener();
    void spend(const PowerUpSlot& slot);
    void startTimer(PowerUpCode code);
    void endTimer(PowerUpCode code);

    CoinDisplay* coinDisplay = nullptr;
    BySlot<Button> powerUpButtons{};
    BySlot<Label> numberLabels{};
    /// Each timer bar lies on its grey icon, in colour.
    BySlot<Sprite> powerUpGreyIcons{};
    BySlot<LoadingBar> powerUpTimerBars{};
};

} // namespace torvane
