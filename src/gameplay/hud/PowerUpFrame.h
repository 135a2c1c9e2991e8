#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Sprite.h"

#include <vector>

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

    /// A power-up that is spent is saved at once, but one that is caught waits for this.
    static void savePowerUpNumbers();

private:
    struct Display {
        Label* numberLabel;
        Button* button;
        Sprite* greyIcon;
        LoadingBar* timerBar;
        Vec2 restPosition;
    };

    Label* addNumberLabel(int slot);
    Display addDisplay(int slot);
    void addPowerUpListener();
    void spend(const PowerUpSlot& slot);
    void startTimer(PowerUpCode code);
    void endTimer(PowerUpCode code);

    CoinDisplay* coinDisplay = nullptr;
    /// By slot.
    std::vector<Display> displays;
};

} // namespace torvane
