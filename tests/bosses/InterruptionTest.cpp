// Every fight is cut short at many moments. The fixture looks for leaks, and the sanitizers for the rest.

#include "BossFixture.h"
#include "bosses/Boss1.h"
#include "bosses/BossFat.h"
#include "bosses/FinalBoss.h"
#include "bosses/SeaBoss.h"
#include "enemies/AimingCock.h"

namespace torvane {
namespace {

struct Fight {
    const char* name;
    /// Under steady fire he has been through all his phases after this long.
    float seconds;
};

class InterruptionTest : public BossFixture, public testing::WithParamInterface<Fight> {
protected:
    static constexpr int moments = 16;

    /// Starts the fight anew, and wears him down evenly until that moment of it.
    static WeakRef<Boss> fightUntil(int moment) {
        const WeakRef<Boss> boss = begin(GetParam().name);
        const float frames = GetParam().seconds * 60;
        for (int frame = 0; frame < static_cast<int>(frames) * moment / moments; ++frame) {
            boss->setObjectHp(boss->maxHp * (1 - static_cast<float>(frame) / frames));
            tick();
        }
        return boss;
    }

    static Boss* begin(std::string_view name) {
        if (name == "bossFat")
            return meet<BossFat>(jungleBossLevel);
        if (name == "boss1")
            return meet<Boss1>(seaBossLevel);
        if (name == "seaBoss")
            return meet<SeaBoss>(underSeaBossLevel);
        meet<AimingCock>(rushLevel)->removeFromParent();
        dispatch(events::sendFinalBoss);
        return await<FinalBoss>();
    }
};

TEST_P(InterruptionTest, ABeamMayKillHimAtAnyMoment) {
    for (int moment = 0; moment < moments; ++moment) {
        const WeakRef<Boss> boss = fightUntil(moment);
        wins.clear();
        runUntil([&] {
            if (boss && boss->hp > 0)
                beamDownTo(*boss, 0);
            return !wins.empty();
        });
        run(1.5f);
        EXPECT_EQ(wins.size(), 1u) << "moment " << moment;
        EXPECT_FALSE(stage::background()->getChildByName("whirlpool")) << "moment " << moment;
    }
}

TEST_P(InterruptionTest, TheLevelMayBeLeftAtAnyMoment) {
    // The last two moments fall into his death.
    for (int moment = 0; moment < moments + 2; ++moment) {
        const WeakRef<Boss> boss = fightUntil(std::min(moment, moments));
        if (moment >= moments) {
            beamDownTo(*boss, 0);
            run(moment == moments ? 0.2f : 4);
        }
        open(Screen::logo);
        EXPECT_FALSE(boss) << "moment " << moment;
        EXPECT_EQ(PhysicsBody::countAlive(), 0) << "moment " << moment;
    }
}

INSTANTIATE_TEST_SUITE_P(, InterruptionTest,
                         testing::Values(Fight{"bossFat", 100}, Fight{"boss1", 34}, Fight{"seaBoss", 44},
                                         Fight{"finalBoss", 20}),
                         [](const auto& fight) { return fight.param.name; });

} // namespace
} // namespace torvane
