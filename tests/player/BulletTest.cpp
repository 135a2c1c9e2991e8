/*
 * Fires single bullets of each kind past punchbags or the flock and checks where they end, whom
 * they hit and what they leave behind. The helpers launch a bullet, and flyToTheEnd runs frames
 * until it has left its parent. Tests hold a Ref meanwhile, because they read the bullet after
 * that. One unit of speed is 120 pixels a second, which gives the expected end points: 1200 pixels
 * for a shot of speed 10 that lives one second.
 */
#include "FlockFixture.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr const char* picture = "bullet_player.png";

class BulletTest : public FlockFixture {
protected:
    BulletTest() { fly(); }

    /// Flies to the right at 1200 pixels a second, well above the flock.
    static Bullet* shoot(const char* type = "e_playerBullet", float y = 900) {
        Bullet* bullet = Bullet::create({1000, y}, 10, 0, 1, picture, type);
        bullet->damage = 10;
        return bullet;
    }

    static Bullet* lob(bool curved, bool uponImpact, float timeFactor = 1) {
        Bullet* grenade = Bullet::createExplosive({1000, 900}, 10, curved ? 0.7f : 0, 1, 200, curved, uponImpact,
                                                  "grenade.png", "", "e_playerBullet", timeFactor);
        grenade->damage = 10;
        return grenade;
    }

    static void flyToTheEnd(const Bullet* bullet) {
        // The assertion leaves only this helper, so after a timeout the calling test goes on to
        // its own checks.
        ASSERT_TRUE(runUntil([bullet] { return !bullet->getParent(); }, 10));
    }

    static std::size_t bursts() { return allIn(Layer::stuffParticle).size(); }
};

TEST_F(BulletTest, FliesItsLifetimeWithItsBodyAheadAndThenGoes) {
    const Ref bullet = Bullet::create({1000, 900}, 5, pi, 0.5f, picture, "e_enemyBullet");
    tick(5);
    // Speed 5 is 600 pixels a second, or 10 a frame, so the body runs two frames ahead of the
    // picture.
    EXPECT_TRUE(isNear(bullet->body.getPosition(), bullet->getPosition() - Vec2{20, 0}));
    flyToTheEnd(bullet);
    EXPECT_TRUE(isNear(bullet->getPosition(), {700, 900}));
    EXPECT_FALSE(bullet->body);
}

TEST_F(BulletTest, UnderGravityItArcsAndPointsAlongItsPath) {
    // It starts upward at 240 pixels a second and gravity takes 480 a second off that. After half
    // a second it is 120 - 60 = 60 pixels up; after a whole one it is back at its start, falling
    // at 240. Rotation counts clockwise, so 90 points straight down.
    const Ref bullet = Bullet::create({1000, 900}, 2, pi / 2, 1, 480, picture, "e_enemyBullet");
    tick(31);
    EXPECT_TRUE(isNear(bullet->getPosition(), {1000, 960}, 3));
    flyToTheEnd(bullet);
    EXPECT_TRUE(isNear(bullet->getPosition(), {1000, 900}, 5));
    EXPECT_NEAR(bullet->getRotation(), 90, 0.1f);
}

TEST_F(BulletTest, IsSpentOnWhatItKillsButPassesThroughTheDead) {
    Punchbag* corpse = addPunchbag({1200, 900});
    // With no hp left the corpse must neither stop the bullet nor cause a burst: the single burst
    // expected below belongs to the victim.
    corpse->hp = 0;
    Punchbag* victim = addPunchbag({1400, 900});
    victim->hp = 10;
    Punchbag* behind = addPunchbag({1600, 900});
    const Ref bullet = shoot();
    flyToTheEnd(bullet);
    EXPECT_EQ(victim->hp, 0);
    EXPECT_EQ(behind->hits, 0);
    EXPECT_EQ(bursts(), 1u);
}

TEST_F(BulletTest, HitsOnlyWhatItsTypeMeets) {
    const Punchbag* bag = addPunchbag({1400, 900});
    flyToTheEnd(Ref(shoot("e_enemyBullet")));
    EXPECT_EQ(bag->hits, 0);
    flyToTheEnd(Ref(shoot("e_generalBullet")));
    EXPECT_EQ(bag->hits, 1);
    EXPECT_EQ(bursts(), 0u);
}

TEST_F(BulletTest, ACriticalHitDoesFourfoldAndSaysSo) {
    const Punchbag* bag = addPunchbag({1400, 900});
    const Ref bullet = shoot();
    // The second call has to replace the first, so the hit is certain to be critical and 10 damage
    // becomes 40.
    bullet->setCriticalChance(0);
    bullet->setCriticalChance(100);
    flyToTheEnd(bullet);
    EXPECT_EQ(bag->damageTaken(), 40);
    EXPECT_TRUE(isSounding("punch"));
    EXPECT_EQ(allIn<Sprite>(Layer::stuffOver).at(0)->getFrame(), &pictures::get("critical.png"));
}

TEST_F(BulletTest, ImpactsThinOutAsTheParticleLayerFills) {
    addPunchbag({1100, 900});
    // With 120 nodes in the layer a hit still adds its burst and makes 121; with 121 there already
    // it adds none.
    for (const auto& [crowd, expected] : {std::pair{120u, 121u}, {121u, 121u}}) {
        stage::layer(Layer::stuffParticle)->removeAllChildren();
        while (bursts() < crowd)
            stage::layer(Layer::stuffParticle)->addChild(Node::create());
        flyToTheEnd(Ref(shoot()));
        EXPECT_EQ(bursts(), expected);
    }
}

TEST_F(BulletTest, AShieldAbsorbsPassesOrReflectsIt) {
    Punchbag* shield = addPunchbag({1400, 900}, 100);
    shield->objectType = e_enemyShieldFlat;
    // The near rim is at about 1300, where an absorbed shot ends. One let through covers its whole
    // 1200 pixels to 2200. A reflected one gets its full second anew, so it ends 1200 pixels back
    // from the rim, near 90, and not at the 390 that its remaining time would allow.
    for (const auto& [answer, endX] : {std::pair{e_absorb, 1290.0f}, {e_passThrough, 2200.0f}, {e_reflect, 90.0f}}) {
        // The value is copied into the lambda, because the shield keeps the lambda after this
        // statement.
        shield->shieldCollision = [answer = answer](float) { return answer; };
        const Ref bullet = shoot();
        flyToTheEnd(bullet);
        EXPECT_TRUE(isNear(bullet->getPosition(), {endX, 900}, 45)) << answer;
    }

    shield->objectType = e_enemyShieldCircle;
    shield->shieldCollision = nullptr;
    // The shot meets the circle of radius 100 at 80 above its centre, where the normal is (-0.6,
    // 0.8). Mirrored there, the direction (1, 0) becomes (0.28, 0.96).
    const Ref glancing = shoot("e_playerBullet", 980);
    flyToTheEnd(glancing);
    EXPECT_GT(glancing->getPositionY(), 2000) << "off the upper rim it goes almost straight up";
}

TEST_F(BulletTest, AModifiableBulletTurnsInFlight) {
    const Ref bullet = Bullet::createModifiable({1500, 800}, 5, pi, 1, picture, "e_enemyBullet");
    tick(31);
    bullet->bulletAngle = pi / 2;
    flyToTheEnd(bullet);
    // It flies 300 pixels left before the turn and 300 up after it, so changing the angle affects
    // neither speed nor lifetime.
    EXPECT_TRUE(isNear(bullet->getPosition(), {1200, 1100}, 1));
    EXPECT_FLOAT_EQ(bullet->getRotation(), -90);
}

TEST_F(BulletTest, ABoomerangCutsThroughTheFlockAndTellsItsThrowerOnceItIsBack) {
    Punchbag* thrower = addPunchbag({1800, 576});
    thrower->spawnId = 7;
    // The event's name ends in the thrower's spawnId, so this counts catches by thrower 7 alone.
    const EventCount catches(Event<>{"shieldThrower7"});
    const auto hurl = [thrower] {
        const Ref boomerang = Bullet::createBoomerang({1800, 576}, 10, pi, 5, "coin_%d.png", "e_enemyBullet");
        boomerang->damage = bird().hitpoints / 10;
        boomerang->thrower = thrower;
        return boomerang;
    };

    flyToTheEnd(hurl());
    EXPECT_EQ(catches(), 1);
    // Each pass costs a tenth of the hitpoints: one on the way out and one on the way back.
    EXPECT_FLOAT_EQ(bird().normalizedHp, 0.8f);

    const Ref orphan = hurl();
    // With its thrower gone the boomerang has nobody to return to: it flies on past the right
    // edge, at 2048, and reports no catch.
    thrower->removeFromParent();
    run(6);
    EXPECT_GT(orphan->getPositionX(), 2048);
    EXPECT_EQ(catches(), 1);
}

TEST_F(BulletTest, AClusterSplitsIntoARingOfItsOwnKind) {
    const Ref shell = shoot("e_enemyBullet");
    shell->clusterizeBullet(0.5f, 5, 0.5f, 2, 0.1f, 0, "shot_cluster.png");
    flyToTheEnd(shell);
    ASSERT_EQ(bullets().size(), 5u);
    // The first splinter leaves at 0.1 and the five are spread evenly over the circle, 2 pi / 5 =
    // 0.4 pi apart. Their speeds may lie anywhere from 5 to 20, half to twice the shell's 10.
    float heading = 0.1f;
    for (const Bullet* splinter : bullets()) {
        EXPECT_NEAR(splinter->bulletAngle, heading, 0.001f);
        EXPECT_NEAR(splinter->speed, 12.5f, 7.5f);
        EXPECT_EQ(splinter->objectType, e_enemyBullet);
        EXPECT_EQ(splinter->damage, 10);
        heading += 0.4f * pi;
    }
}

TEST_F(BulletTest, ABeamHitsEachFixtureInItsStripOnce) {
    const Punchbag* wide = addPunchbag({900, 576}, 100);
    const Punchbag* grazed = addPunchbag({1200, 650});
    const Punchbag* missed = addPunchbag({1200, 480});
    const Punchbag* behind = addPunchbag({200, 576});
    Punchbag* twoParts = addPunchbag({1500, 576});
    // A second fixture on the same body makes the beam count this bag twice, which also explains
    // the four bursts: one for each fixture hit.
    twoParts->body.addBox({20, 20}, {100, 0}, collision::enemyBodyCollidePlayerBullet);

    Bullet::createWithRayCast({450, 576}, 30, 0, 4, 100, "e_playerBullet");
    // This is a single hit of 4, taken fourfold as for a critical one.
    EXPECT_EQ(wide->damageTaken(), 16);
    EXPECT_EQ(grazed->hits, 1);
    EXPECT_EQ(twoParts->hits, 2);
    EXPECT_EQ(missed->hits + behind->hits, 0);
    EXPECT_EQ(bird().hp, 0);
    EXPECT_EQ(bursts(), 4u);

    for (const float x : {2148.0f, 2500.0f})
        Bullet::createWithRayCast({x, 576}, 30, 0, 4, 0, "e_playerBullet");
    EXPECT_EQ(wide->hits, 1) << "a beam from beyond the edge does not turn round";
}

TEST_F(BulletTest, AGrenadeFollowsOnePathAtAnyTimeFactor) {
    for (const float timeFactor : {1.0f, 0.5f}) {
        const Ref grenade = lob(true, true, timeFactor);
        // The time factor shortens the flight but not the path: at 0.5 the grenade goes off after
        // half a second, at the same spot. Across, that is 1200 * cos 0.7, or about 918 pixels
        // from 1000.
        run(timeFactor - 0.05f);
        EXPECT_FALSE(grenade->hasExploded);
        run(0.1f);
        EXPECT_TRUE(grenade->hasExploded);
        EXPECT_TRUE(isNear(grenade->getPosition(), {1918, 210}, 20));
        EXPECT_FLOAT_EQ(allIn(Layer::explosion).back()->getScale(), 2);
        run(0.55f);
        EXPECT_TRUE(bullets().empty());
    }
}

TEST_F(BulletTest, AGrenadeGoesOffAtItsFirstVictimAndHurtsAllWhoComeIntoTheBlast) {
    const Punchbag* struck = addPunchbag({1400, 900});
    const Punchbag* bystander = addPunchbag({1350, 750});
    Punchbag* latecomer = addPunchbag({1350, 400});
    const Ref grenade = lob(false, true);
    ASSERT_TRUE(runUntil([&] { return grenade->hasExploded; }));
    run(0.2f);
    // At 400 the latecomer was out of reach when the grenade went off. Moved close 0.2 seconds
    // later it is still hurt, so the blast has to stay active for a while. The one struck directly
    // must not be hurt again by the blast.
    latecomer->setPositionY(800);
    flyToTheEnd(grenade);
    EXPECT_LT(grenade->getPositionX(), 1400);
    EXPECT_EQ((std::vector{struck->hits, bystander->hits, latecomer->hits}), (std::vector{1, 1, 1}));
}

TEST_F(BulletTest, AGrenadeThatRunsOutExplodesOnlyOnce) {
    for (const bool uponImpact : {true, false}) {
        Punchbag* bystander = addPunchbag({2200, 750});
        const Ref grenade = lob(false, uponImpact);
        run(1.2f);
        EXPECT_EQ(bystander->hits, 1);
        EXPECT_EQ(allIn(Layer::explosion).size(), 1u);
        // Lets the explosion vanish before the next round, which again expects exactly one in the
        // layer.
        run(1);
    }
}

} // namespace
} // namespace torvane
