#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace torvane {

class HUD;
class MessageNode;
class ParticleSystem;
class Sprite;

/// The teaching layer of a level: one of four lessons, or else a short reminder of the two halves of the screen.
/// A lesson holds the enemies back, and hands the controls out and takes them away, until the player has followed it.
class Tutorial : public Node {
public:
    /// What the player is asked to do.
    struct Request {
        enum Kind {
            /// The lesson is over, or there is none.
            nothing,
            /// The lesson is busy with a show of its own.
            watch,
            /// Put the steering finger down, unless it is, and lift it.
            liftFinger,
            /// Put the steering finger down anew.
            putFingerBack,
            /// Tap `place` on the screen.
            tap,
            /// Steer the flock's position to `place`.
            flyTo,
            /// Put a finger on the firing half anew, and lift it.
            shoot,
        };

        Kind kind = nothing;
        Vec2 place{};
    };

    /// The HUD must have its magazine and its power-up frame already.
    static Tutorial* create(HUD& hud) { return make<Tutorial>(hud); }
    void init(HUD& owner);

    const Request& getRequest() const { return request; }

    // No lesson uses these at present.

    /// Cover a half of the screen, so that no touch gets through to the flock.
    void disableMove();
    void disableShoot();
    /// A sign that says "Tutorial", and then that it is finished.
    void addTitle();
    void showTutorialFinishedMessage();

private:
    struct SniperStage;

    static constexpr int tappingTag = 2;

    // Tutorial.cpp
    void showControlTutorial();
    void showJoystickAndFireButton();
    Sprite* addJoystickHint();
    Sprite* addFireHint();
    MessageNode* addExplanation(std::string_view textKey, Event<> onAccepted, float buttonDrop);
    void addHand(Vec2 position);
    void tapHandOnButton(Vec2 target, float wait);
    void unlockTaughtButtons();
    static IntervalPtr beckon();

    // TutorialBirdSwitch.cpp
    void showTookanSelectionTutorial();
    void explainBirdSwitch();
    void pointAtSecondBird();
    void finishBirdSwitch();
    void addSingleTakeHandTutorial();
    void addSinglePutHandBackTutorial();
    Node* addDemonstrationHolder();

    // TutorialPowerUp.cpp
    void showPowerupTutorial();
    void dropMagnet();
    void explainPowerUps();
    void pointAtMagnetButton();
    static ParticleSystem* createPoofParticle();

    // TutorialSniper.cpp
    void showSniperTutorial();
    void startSniperStage(const SniperStage& lesson);
    void parkFlock(const SniperStage& lesson, Node* line, Node* mark);
    void awaitShot(const SniperStage& lesson, Node* line);
    Node* showShootButton();

    HUD* hud = nullptr;
    Request request;
    WeakRef<Node> hand;
    Vec2 titlePosition;
    bool isSlowMotionActivated = false;
    bool isSlowMotionDeactivated = false;
    bool isTookanChanged = false;
    bool isPowerupAcquired = false;
    bool isMoveTargetReady = false;
};

} // namespace torvane
