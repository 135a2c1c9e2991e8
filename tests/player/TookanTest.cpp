/*
 * Checks a bird's stats, damage, death, healing and avatar in a running scene. A test calls fly
 * first to get its birds, then sets fields or dispatches events, moves time on with tick or run,
 * and compares the state. Punchbags and bullets hurt by colliding, so their damage needs frames to
 * arrive.
 */
#include "FlockFixture.h"

#include "engine/render/Shader.h"
#include "engine/widgets/LoadingBar.h"
#include "player/FlockEvents.h"
#include "player/TookanAvatar.h"

#include <algorithm>
#include <set>

namespace torvane {
namespace {

class TookanTest : public FlockFixture {
protected:
    // The burner stands on the flock, so contact begins without any movement; its damage is an
    // amount per second.
    static Punchbag* addBurner(float damagePerSecond) {
        Punchbag* burner = addPunchbag(flock().getPosition());
        burner->damageType = e_continuousDamage;
        burner->damage = damagePerSecond;
        return burner;
    }

    // The loss is a fraction of full health: 0.01 takes one percent of the hitpoints. Sounds are
    // stopped first, so that a cry left from an earlier call is not taken for a new one.
    static bool criesWhenHurt(float health, float loss) {
        sounds().stopAll();
        tick(60);
        bird().normalizedHp = health;
        bird().updateHpAfterDamage(loss * bird().hitpoints);
        return std::ranges::any_of(sounds().getActiveSounds(), [](const auto& sound) {
            return std::invoke(&GameSound::name, sound).starts_with("tookans/parsia_damage_");
        });
    }
};

TEST_F(TookanTest, UpgradesRaiseItsStatsAndTheLevelsDifficultyDividesTwoOfThem) {
    fly();
    const float baseDamage = bird().bulletDamage;
    const float baseHitpoints = bird().hitpoints;
    const int baseMagazine = bird().magazineSize;

    // Upgrades and divisor must be stored before the second fly, whose bird is built from them;
    // the base values were copied from the first.
    saved().parsiaStat[0].value = 2;
    saved().parsiaStat[1].value = 1;
    saved().parsiaStat[2].value = 3;
    game().levelDifficultyDivisors[plainLevel] = 2;
    fly();
    // Two levels of damage multiply by 1.4 twice, 1.4 * 1.4 = 1.96, and the divisor 2 then halves
    // that. The magazine grows by addition and is not divided.
    EXPECT_FLOAT_EQ(bird().bulletDamage, baseDamage * 1.96f / 2);
    EXPECT_FLOAT_EQ(bird().hitpoints, baseHitpoints * 1.4f / 2);
    EXPECT_EQ(bird().magazineSize, baseMagazine + 12);
}

TEST_F(TookanTest, ABulletHurtsOnceTintsTheBirdAndIsSpentWhicheverHearsOfItFirst) {
    fly();
    shootAtFlock(100);
    run(0.5f);
    EXPECT_TRUE(bullets().empty());
    EXPECT_GT(bird().skeleton->getShader()->getUniform("u_redness"), 0.5f);

    // Of a polygon and a circle the polygon hears first: above that was the bird, and now it is the bullet.
    bird().body = PhysicsBody(&bird(), bird().getWorldPosition());
    bird().body.addCircle(50, collision::playerBody);
    shootAtFlock(100)->createBoxBody();
    run(0.5f);
    EXPECT_TRUE(bullets().empty());
    // Two bullets of 100 make 200 in all; a bullet that hurt through both bodies' callbacks would
    // make it more.
    EXPECT_FLOAT_EQ(bird().normalizedHp, 1 - 200 / bird().hitpoints);
    run(1);
    EXPECT_EQ(bird().skeleton->getShader()->getUniform("u_redness"), 0);
}

TEST_F(TookanTest, TouchingEnemiesHurtBySecondUntilTheyLeaveOrVanish) {
    fly();
    Punchbag* leaver = addBurner(30);
    Punchbag* vanisher = addBurner(60);
    tick(2);
    // Health is refilled once the contacts have begun, so that just the next 30 ticks are
    // measured: (30 + 60) per second for half a second is 45 hitpoints.
    bird().normalizedHp = 1;
    tick(30);
    EXPECT_NEAR((1 - bird().normalizedHp) * bird().hitpoints, 45, 0.01f);

    leaver->setPositionX(1500);
    vanisher->removeFromParent();
    // Both contacts get a few frames to end before the counting starts, one by distance and one by
    // removal of the node.
    tick(4);
    const EventCount hurts(events::tookanDamaged);
    run(1);
    EXPECT_TRUE(bird().contacts.empty());
    EXPECT_EQ(hurts(), 0);
}

TEST_F(TookanTest, CriesOutAtFullHealthAndThenEveryTwoPercent) {
    fly();
    EXPECT_TRUE(criesWhenHurt(1, 0.001f));
    // From 0.53 to 0.525 no multiple of 0.02 is passed, so the bird is silent; from 0.525 to 0.515
    // it passes 0.52 and cries.
    EXPECT_FALSE(criesWhenHurt(0.53f, 0.005f));
    EXPECT_TRUE(criesWhenHurt(0.525f, 0.01f));
}

TEST_F(TookanTest, InvulnerabilityIsCountedAndNeverOwed) {
    fly();
    const auto canBeHurt = [] {
        const float before = bird().normalizedHp;
        shootAtFlock(10);
        run(1);
        return bird().normalizedHp < before;
    };
    // This release has nothing to undo and must not count as -1: otherwise two locks and one
    // release would end at 0 and the bird could be hurt too early.
    bird().setInvulnerable(false);
    bird().setInvulnerable(true);
    bird().setInvulnerable(true);
    bird().setInvulnerable(false);
    EXPECT_FALSE(canBeHurt());
    bird().setInvulnerable(false);
    EXPECT_TRUE(canBeHurt());
}

TEST_F(TookanTest, DiesOnceAndBuysTheSquadASecondOfGrace) {
    fly(trio);
    dispatch(events::tookanChanged, 1);
    std::vector<int> deaths;
    // The next bird is sent out from inside the death event, so the switch happens while the death
    // is still being handled.
    scene()->listen(events::tookanDied, [&](int number) {
        deaths.push_back(number);
        dispatch(events::tookanChanged, 2);
    });
    // At four times its hitpoints per second the bird dies in about a quarter of a second, and the
    // burner stays to threaten its successor.
    addBurner(bird().hitpoints * 4);
    ASSERT_TRUE(runUntil([&] { return !deaths.empty(); }));
    run(0.1f);
    EXPECT_EQ(allIn(Layer::explosion).size(), 3u);
    const float health = bird(2).normalizedHp;
    // With the 0.1 before it this ends 0.95 seconds after the death, still within the grace; the
    // next 0.2 lead past it.
    run(0.85f);
    EXPECT_EQ(bird(2).normalizedHp, health);

    run(0.2f);
    EXPECT_LT(bird(2).normalizedHp, health);
    EXPECT_EQ(deaths, std::vector{1});
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(bird(index).isVisible(), index == 2);
}

TEST_F(TookanTest, HealingReachesParkedBirdsButNotTheDeadAndStopsAtFull) {
    fly(trio);
    bird(0).normalizedHp = 0.9f;
    bird(1).normalizedHp = 0.2f;
    bird(2).normalizedHp = 0;
    tick();
    dispatch(events::healTookans, {HealRequest::fromHeart, 0.3f, 3});
    EXPECT_EQ(bird(0).normalizedHp, 1);
    EXPECT_FLOAT_EQ(bird(1).normalizedHp, 0.5f);
    EXPECT_EQ(bird(2).normalizedHp, 0);
    EXPECT_TRUE(isSounding("healing_sound"));
}

TEST_F(TookanTest, EveryBirdHasAnAvatarInBothSkinsAndItsOwnPlaceInTheRoster) {
    std::set<int> positions;
    for (const auto& [name, skins] : game().tookanSkins) {
        // Skin 7 does not exist and must fall back to the first skin.
        for (const int skin : {0, 1, 7}) {
            saved().currentSkinOf(name).value = skin;
            const auto& properties = TookanAvatar::createWithName(name, "idle")->properties;
            EXPECT_EQ(properties.skin, skins[skin == 1 ? 1 : 0].name);
            positions.insert(properties.position);
            for (const auto& stat : {properties.stat1, properties.stat2, properties.stat3})
                EXPECT_NE(game().getText("info_" + stat.name), "") << stat.name;
        }
    }
    // The set swallows the repeats for each skin, so a gap or a place outside 1 to 6 shows up
    // here.
    EXPECT_EQ(positions, (std::set{1, 2, 3, 4, 5, 6}));
    tick();
}

TEST_F(TookanTest, AnAvatarKeepsItsPaceInSlowMotionAndItsBarFollowsItsBird) {
    fly(trio);
    auto* avatar = scene()->addChild(TookanAvatar::createWithName("nokBala", "idle"));
    LoadingBar* bar = scene()->addChild(avatar->createHpBar(1));
    director().setTimeScale(0.01f);
    bird(1).normalizedHp = 0.25f;
    run(0.5f);
    // At the scene's pace the animation would have moved by 0.005 seconds only.
    EXPECT_NEAR(avatar->getPlayback(0)->getTime(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25);

    bird(1).normalizedHp = -0.1f;
    tick();
    EXPECT_EQ(bar->getChildren().at(0)->getOpacity(), 0);
}

} // namespace
} // namespace torvane
