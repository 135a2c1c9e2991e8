#pragma once

#include "engine/scene/Node.h"
#include "gameplay/hud/LevelResults.h"

namespace torvane {

class BirdMagazine;
class Button;
class CoinDisplay;
class DoubleBonusOffer;
class HealthBar;
class ParticleSystem;
class PausePanel;
class PowerUpFrame;
class StarBoard;
class Tutorial;
class Widget;

enum SceneSwitchCode { e_toGameScene, e_toMainScene, e_toUpgradeScene, e_toOutroScene };

/// Everything that lies over a running level: its displays and controls, the pause menu and the win and lose screens.
/// It also leads from the level to the next screen.
class HUD : public Node {
public:
    static HUD* create() { return make<HUD>(); }
    void init();
    void update(float dt) override;

    // The controls, for whoever plays by something other than fingers. One that is not on the screen is null, and one
    // that is may still refuse: ask it whether it `acceptsTouches()`.

    /// It waits above the screen while the steering finger is down.
    const Widget* getPauseButton() const;
    const Widget* getResumeButton() const;
    /// Of the pause menu and the lose screen.
    const Widget* getReturnButton() const;
    const Widget* getRetryButton() const;
    /// Of the win screens.
    const Widget* getNextButton() const;
    const Widget* getWatchButton() const;
    /// In squad order.
    const Widget* getBirdButton(int index) const;
    /// From left to right.
    const Widget* getPowerUpButton(int slot) const;

    const Tutorial& getTutorial() const { return *tutorial; }
    const LevelResults& getResults() const { return results; }

    // Trimmings that no level asks for at present.
    void addMultipleRainDropsOnGlass(int count);
    void addTimer();
    static ParticleSystem* createPoofParticle();

    /// Null in a level of one bird.
    BirdMagazine* magazineNode = nullptr;
    /// Null in a level without power-ups.
    PowerUpFrame* powerUpFrame = nullptr;

private:
    enum class Menu { none, pause, win, lose };

    static constexpr float hudMargin = 28.8f;
    static constexpr int musicRampTag = 0;
    /// In the menu, where there is only one.
    static constexpr Vec2 loneButtonPosition{-250, -250};

    // HUD.cpp
    void addDamageEffect();
    void addHpBars();
    void initResourceNode();
    void initTookanSelectionMagazine();
    void initPowerUpFrame();
    void addTookanDiedListener();
    void addLevelCompleteListener();
    void addSkipButton();
    void leaveLevel(SceneSwitchCode code);
    void goToScene(SceneSwitchCode code);

    // HUDSlowMotion.cpp
    void addSlowMotionListeners();
    void onSlowMotionStarted();
    void onSlowMotionEnded();
    void stopMusicRamp();
    static float pauseButtonY();

    // HUDMenus.cpp
    void initPauseMenu();
    void addReturnButton();
    void showMenu(Menu menu);
    void createPauseScreen();
    void resume();
    void createLoseScreen();

    // HUDWinScreens.cpp
    void createWinScreen();
    void createWinScreenBoss();
    void openWinScreen(Vec2 titlePosition, DoubleBonusOffer* offer);
    void revealReturnButton(float wait, float fadeSeconds);

    WeakRef<Node> playerNode;
    HealthBar* hpBar = nullptr;
    CoinDisplay* coinDisplay = nullptr;
    Tutorial* tutorial = nullptr;
    Button* menuButton = nullptr;

    /// Built once and attached only while it is shown. The win and lose screens rearrange it.
    Ref<PausePanel> menuNode;
    Menu shownMenu = Menu::none;
    StarBoard* starBoard = nullptr;
    WeakRef<Button> resumeButton;
    WeakRef<Button> returnButton;
    WeakRef<DoubleBonusOffer> doubleBonusOffer;

    LevelResults results;
    /// The player's setting, to which the music swells back after slow motion.
    float musicVolume = 1;
    bool isFirstSloMoEnd = true;
    bool isSceneSwitchPending = false;
    SceneSwitchCode sceneSwitchCode = e_toMainScene;
};

} // namespace torvane
