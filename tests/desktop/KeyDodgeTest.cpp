#include "desktop/KeyControls.h"
#include "player/Bullet.h"
#include "support/LevelFixture.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <limits>

namespace torvane {
namespace {

/// The vertical extent of a body's shapes, as the player sees it drawn.
struct Span {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();

    float middle() const { return (bottom + top) / 2; }
    float height() const { return top - bottom; }
};

Span spanOf(const PhysicsBody& body) {
    Span span;
    for (const b2Fixture* shape = body.get()->GetFixtureList(); shape; shape = shape->GetNext()) {
        b2AABB box;
        shape->GetShape()->ComputeAABB(&box, body.get()->GetTransform(), 0);
        span.bottom = std::min(span.bottom, toPixels(box.lowerBound).y);
        span.top = std::max(span.top, toPixels(box.upperBound).y);
    }
    return span;
}

class KeyDodgeTest : public LevelFixture {
protected:
    void hold(KeyControls::Held held, int ticks) {
        for (; ticks > 0; --ticks) {
            keys.update(held);
            tick();
        }
    }

    static constexpr Vec2 up{0, 1};
    /// The free space between the two bullets, beyond the bird's height.
    static constexpr float slack = 30;

    KeyControls keys;
};

TEST_F(KeyDodgeTest, TapsSlipTheBirdBetweenTwoBulletsWhereAHeldKeyOvershoots) {
    struct Player {
        const char* name;
        bool taps;
    };
    for (const Player player : {Player{"taps", true}, Player{"holds", false}}) {
        SCOPED_TRACE(player.name);
        startEmptyLevel();
        removeForeground();
        hold({.direction = up}, 1); // the thumb lands

        // The lower bullet comes straight at the bird; the gap above it is the bird's height and a little more.
        const Vec2 ahead = flock().getPosition() + Vec2{800, 0};
        const Ref lower = Bullet::create(ahead, 3, pi, 4, "bullet_player.png", "e_enemyBullet");
        const Ref upper = Bullet::create(ahead, 3, pi, 4, "bullet_player.png", "e_enemyBullet");
        lower->damage = upper->damage = 10;
        tick();
        const Span bird = spanOf(LevelFixture::bird().body);
        const Span bullet = spanOf(lower->body);
        lower->setPositionY(lower->getPositionY() + bird.middle() - bullet.middle());
        upper->setPositionY(lower->getPositionY() + bullet.height() + bird.height() + slack);
        // As the player sees it: the entities' layer shifts a little with the flock.
        const auto gapMiddle = [&] { return (spanOf(lower->body).top + spanOf(upper->body).bottom) / 2; };
        const float hpBefore = LevelFixture::bird().normalizedHp;

        if (player.taps) {
            // A longer press to get near, then taps while the bird is not yet in the middle of the gap.
            hold({.direction = up}, 12);
            hold({}, 3);
            for (int tap = 0; tap < 20 && spanOf(LevelFixture::bird().body).middle() < gapMiddle() - slack / 4; ++tap) {
                hold({.direction = up}, 3);
                hold({}, 3);
            }
        } else {
            hold({.direction = up}, 18);
        }
        const float missed = std::abs(spanOf(LevelFixture::bird().body).middle() - gapMiddle());
        hold({}, 200); // the bullets fly past

        if (player.taps) {
            EXPECT_LT(missed, slack / 2);
            EXPECT_EQ(LevelFixture::bird().normalizedHp, hpBefore);
        } else {
            EXPECT_GT(missed, slack / 2);
            EXPECT_LT(LevelFixture::bird().normalizedHp, hpBefore);
        }
    }
}

} // namespace
} // namespace torvane
