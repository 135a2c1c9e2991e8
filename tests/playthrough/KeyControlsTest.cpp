/*
 * Plays real levels through KeyControls and checks that keys can do what touches do: fly, fire,
 * slow time, switch birds, use a power-up, pause and finish the lessons. Held keys go in through
 * hold, frame by frame, while single presses are calls on the same keys object, followed by hold
 * to let frames pass.
 */
#include "desktop/KeyControls.h"

#include "core/Events.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/hud/PowerUpSlots.h"
#include "gameplay/tutorial/Tutorial.h"
#include "player/Player.h"
#include "player/Tookan.h"
#include "support/GameFixture.h"

#include <cmath>

namespace torvane {
namespace {

using Request = Tutorial::Request;

class KeyControlsTest : public GameFixture {
protected:
    // Levels are numbered from 1 here and from 0 in the game.
    void play(int level) {
        game().preloadGame();
        game().currentLevel = level - 1;
        open(Screen::game);
    }

    // Runs 60 frames a second, so 0.05 seconds are 3 frames. The keys are updated before each
    // tick, so that the frame already acts on them; an empty Held means that all keys are let go.
    void hold(KeyControls::Held held, float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            keys.update(held);
            tick();
        }
    }

    /// The keys that someone holds to fly that way: none for an axis that is near enough.
    static Vec2 keysToward(Vec2 offset) {
        // Within 10 units an axis counts as reached, or the flock would swing to and fro across
        // the target. An offset of (-40, 6) gives (-1, 0).
        const auto key = [](float along) { return std::abs(along) < 10 ? 0.0f : std::copysign(1.0f, along); };
        return {key(offset.x), key(offset.y)};
    }
    static const Player& flock() { return *Thumbs::flock(); }
    static const Request& request() { return Thumbs::hud()->getTutorial().getRequest(); }

    KeyControls keys;
};

TEST_F(KeyControlsTest, TheFlockFliesAtTheRampsPaceStopsAtOnceAndTimeRunsOn) {
    play(12);
    hold({.direction = {0, 1}}, 1 / 60.0f); // the thumb lands
    for (const int ticks : {1, 3, 6, 30}) {
        const float start = flock().getPositionY();
        float expected = 0;
        // The ramp starts anew with each press, so a press of 3 ticks covers speedAt(1) +
        // speedAt(2) + speedAt(3).
        for (int tick = 1; tick <= ticks; ++tick)
            expected += KeyRamp::speedAt(tick);
        hold({.direction = {0, ticks == 30 ? -1.0f : 1.0f}, .fires = true}, static_cast<float>(ticks) / 60);
        EXPECT_NEAR(std::abs(flock().getPositionY() - start), expected, 0.1f) << ticks << " ticks";
        EXPECT_TRUE(flock().getFlyingTookan()->isFiring);

        const Vec2 rest = flock().getPosition();
        hold({}, 0.5f);
        EXPECT_TRUE(isNear(flock().getPosition(), rest, 0.1f)) << ticks << " ticks";
    }
    EXPECT_FALSE(flock().getFlyingTookan()->isFiring);
    // Letting go of the keys does not slow time as lifting the thumb does; that needs the lifts
    // key below.
    EXPECT_EQ(director().getTimeScale(), 1);

    hold({.lifts = true}, 1);
    EXPECT_FLOAT_EQ(director().getTimeScale(), 0.01f);
    hold({}, 1);
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(KeyControlsTest, OneKeyPicksABirdUsesAPowerUpOrPauses) {
    saved().magnetNumber.store(1);
    play(12);
    hold({}, 1);
    keys.pickBird(2);
    hold({.fires = true}, 1.5f);
    EXPECT_EQ(flock().currentTookanIndex, 2);
    EXPECT_TRUE(flock().getFlyingTookan()->isFiring);
    EXPECT_EQ(director().getTimeScale(), 1);

    keys.usePowerUp(slotOf(PowerUpCode::e_magnet));
    hold({}, 0.2f);
    EXPECT_TRUE(game().isMagnetActive);

    keys.togglePause();
    hold({}, 1.5f);
    EXPECT_NE(Thumbs::hud()->getResumeButton(), nullptr);
    keys.togglePause();
    hold({}, 1.5f);
    EXPECT_EQ(Thumbs::hud()->getResumeButton(), nullptr);
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(KeyControlsTest, EveryLessonCanBeFinishedWithKeysAndClicks) {
    for (const int level : {4, 6, 10}) {
        play(level);
        // The bound ends a lesson that never gets its answer, and the check after the loop then
        // reports it.
        for (int turn = 0; turn < 600 && request().kind != Request::nothing; ++turn) {
            // A copy, since request() refers to the live tutorial, which may move on during the
            // frames below.
            const Request asked = request();
            if (asked.kind == Request::tap)
                tap(asked.place);
            if (asked.kind == Request::flyTo)
                hold({.direction = keysToward(asked.place - flock().getPosition())}, 0.1f);
            else
                hold({.fires = asked.kind == Request::shoot,
                      .lifts = asked.kind == Request::liftFinger || asked.kind == Request::putFingerBack},
                     0.2f);
            // Letting go ends the lift, which is what answers putFingerBack.
            hold({}, 0.05f);
        }
        EXPECT_EQ(request().kind, Request::nothing) << "level " << level;
    }
}

} // namespace
} // namespace torvane
