/*
 * Takes swarms and snakes through their lives: gathering, trailing, closing up after deaths, and
 * leaving or being freed together with their manager. A manager is added to the enemies layer
 * under the name of its group, and the members carry the same group number as their spawnId. A
 * swarm lists its members, while a snake has its parts registered from front to back. Managers
 * share the layer with their members, so an empty layer shows that both are gone.
 */
#include "objects/AIComponent.h"
#include "objects/AnimationComponent.h"
#include "objects/ObjectFixture.h"
#include "objects/QueueManager.h"
#include "objects/Stage.h"
#include "objects/SwarmManager.h"

#include <algorithm>
#include <numeric>

namespace torvane {
namespace {

constexpr int group = 7;
constexpr float linkLength = 100;

constexpr const char* member = R"({
    "swarm": {"type": "swarmHoming", "speed": 5, "homingPower": 0.1, "ragePower": 0, "isFixedAngle": 1, "isFliping": 0},
    "lead": {"type": "straightMovement", "speed": 2, "isFixedAngle": 0, "isFliping": 0},
    "follow": {"type": "queueHoming", "acceleration": 1, "speed": 2, "stiffness": 0, "friction": 1,
               "isFixedAngle": 1, "isFliping": 0},
    "headSprite": {"image": "", "scale": 1},
    "bodySprite": {"image": "", "scale": 1},
    "tailSprite": {"image": "", "scale": 1}})";

class GroupTest : public ObjectFixture {
protected:
    void addSwarm(int size) {
        swarm = enemies()->addChild(SwarmManager::create(), groupManagerName(group));
        swarm->setTarget(stage::flock());
        // Columns of three, 60 apart, by integer division and remainder: member 4 stands at (2060,
        // 636).
        for (int i = 0; i < size; ++i)
            swarm->members.emplace_back(join("swarm", {2000 + 60.0f * (i / 3), 576 + 60.0f * (i % 3)}));
        swarm->update(0);
        tick();
    }

    // The first part only leads and gets no look. The second is shown as a body like those after
    // it, and turning it into the head is left to the manager. A snake of 5 therefore looks like
    // "hbbt", with four letters.
    void addSnake(int size) {
        queue = enemies()->addChild(QueueManager::create(), groupManagerName(group));
        queue->partCount = size;
        queue->partDistance = linkLength;
        for (int i = 0; i < size; ++i) {
            Probe* part = join(i == 0 ? "lead" : "follow", {2000 + linkLength * i, 500});
            if (i == 0)
                part->getComponent<AIComponent>("lead")->bindToQueue();
            else
                segment::show(*part, i == size - 1 ? segment::tail : segment::body);
            queue->registerPart(part);
        }
        tick();
    }

    /// The looks of the snake's segments from front to back, such as "hbbt".
    std::string looks() const {
        // Freed parts are null in the list and are skipped. The leader adds no letter either.
        std::string letters;
        for (const Probe* part : members)
            for (const char* look : {segment::head, segment::body, segment::tail})
                if (part && part->getComponent(look))
                    letters += look[0];
        return letters;
    }

    static Node* enemies() { return stage::layer(stage::Layer::enemies); }

    WeakRef<SwarmManager> swarm;
    WeakRef<QueueManager> queue;
    // Weak, so that the list keeps no part alive and shows a freed one as null.
    std::vector<WeakRef<Probe>> members;

private:
    Probe* join(const char* movement, Vec2 place) {
        Probe* probe = addProbe(member, place);
        probe->spawnId = group;
        // Counts on from the members already there, so a test that builds group after group has to
        // clear the list to start at 0 again.
        probe->queueIndex = static_cast<int>(members.size());
        probe->addComponent(AIComponent::create(probe, movement));
        return members.emplace_back(probe);
    }
};

TEST_F(GroupTest, ALoneSwarmMemberGathersSpeedTowardItsTarget) {
    addSwarm(1);
    run(0.5f);
    const Vec2 before = members[0]->getPosition();
    run(1);
    // Speed 5 is 600 pixels a second. At a time scale of 0.01 the second after that adds just 6.
    EXPECT_TRUE(isNear(members[0]->getPosition(), before - Vec2{600, 0}));

    director().setTimeScale(0.01f);
    run(1);
    EXPECT_TRUE(isNear(members[0]->getPosition(), before - Vec2{606, 0}, 0.1f));
}

TEST_F(GroupTest, SwarmMembersShyFromNeighboursWithinTheRadius) {
    addSwarm(2);
    // The centre of the two lies gap / 2 from the first member, and the pull is 0.005 of that, or
    // 0.125 for a gap of 50. Taking it off beforehand leaves expected values that depend on the
    // given velocity alone.
    const auto steer = [&](float gap, Vec2 velocity) {
        members[0]->setPosition(1500, 500);
        members[1]->setPosition(1500 + gap, 500);
        swarm->update(0);
        // Without the pull toward the centre.
        return swarm->zeroInDirection(velocity - Vec2{gap / 2 * 0.005f, 0}, members[0]);
    };
    // Flying straight at the neighbour is stopped and flying away from it is left as it was. A gap
    // of exactly 50 still counts as near, 50.1 does not.
    EXPECT_TRUE(isNear(steer(50, {10, 0}), {0, 0}));
    EXPECT_TRUE(isNear(steer(50, {8, 6}), {-6, 0}));
    EXPECT_TRUE(isNear(steer(50, {-8, 6}), {-8, 6}));
    EXPECT_TRUE(isNear(steer(50.1f, {10, 0}), {10, 0}));
}

TEST_F(GroupTest, ASwarmHoversAtTheFlockForItsLifeTimeAndThenLeavesAsOne) {
    addSwarm(9);
    swarm->setLifeTime(12);
    run(11.9f);
    for (const Probe* bird : members)
        EXPECT_LT(bird->getPosition().distanceTo(flockPlace), 600);
    run(13.2f);
    EXPECT_TRUE(enemies()->getChildren().empty());
}

TEST_F(GroupTest, ASwarmWhoseLeaderIsGoneLeavesAndLetsItBeFreed) {
    addSwarm(3);
    const WeakRef<Node> leader = addProbe("{}", {1500, 500});
    swarm->setTarget(leader);
    run(1);
    leader->removeFromParent();
    tick();
    // The swarm must not keep its target alive, and it has to cope with a target that is gone.
    EXPECT_FALSE(leader);
    EXPECT_TRUE(runUntil([] { return enemies()->getChildren().empty(); }));
}

TEST_F(GroupTest, SegmentsTrailTheLeaderALinkApart) {
    addSnake(5);
    run(3);
    EXPECT_EQ(looks(), "hbbt");
    EXPECT_EQ(members[1]->damageType, e_instantDamage);
    // In 3 seconds at 240 pixels a second the leader gets from 2000 to 1280. Segment 1 rides at
    // the leader's place and the others follow 100 apart, so segment 4 is at 1580.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(isNear(members[i]->getPosition(), {1280 + linkLength * (i - 1), 500}, 0.1f)) << i;
}

TEST_F(GroupTest, ACutSnakeClosesUpFasterAndFaster) {
    addSnake(5);
    run(3);
    members[2]->removeFromParent();
    tick();
    // The cruising step is 4 pixels a frame. The acceleration of 1 raises it frame by frame while
    // the gap is open, and the tick before the loop has already used up the step of 5.
    for (const float expectedStep : {6, 7, 8}) {
        tick();
        EXPECT_NEAR(members[3]->getDisplacement().x, -expectedStep, 0.01);
    }
    run(1);
    EXPECT_TRUE(isNear(members[3]->getPosition(), members[1]->getPosition() + Vec2{linkLength, 0}, 0.1f));
}

TEST_F(GroupTest, ASnakeGrowsANewHeadAndANewTail) {
    addSnake(7);
    members[1]->removeFromParent();
    tick();
    EXPECT_EQ(looks(), "hbbbt");
    EXPECT_EQ(members[2]->damageType, e_instantDamage);
    members[5]->removeFromParent();
    members[6]->removeFromParent();
    // No tick comes before this check: the new tail has to show as soon as the old one is removed.
    EXPECT_EQ(looks(), "hbt");
}

TEST_F(GroupTest, ASnakeLeavesThePlayAreaAsOne) {
    addSnake(5);
    run(14.9f);
    // Five parts and the manager. The leader is at 2000 - 240 * 14.9 = -1576 by now, and all six
    // have to go within the next 0.2 seconds.
    EXPECT_EQ(enemies()->getChildren().size(), 6u);
    run(0.2f);
    EXPECT_TRUE(enemies()->getChildren().empty());
}

TEST_F(GroupTest, GroupsSurviveTheirMembersDyingInAnyOrder) {
    std::vector<int> order(4);
    // The numbers 1 to 4, sorted, so that next_permutation gets through all 24 orders. Index 0
    // stays out: a snake's leader must go by itself after the last segment, while a swarm's first
    // member is removed by hand.
    std::iota(order.begin(), order.end(), 1);
    do {
        for (const bool isSnake : {true, false}) {
            // With 0 all deaths fall between two frames, so the manager has to leave without
            // another update.
            for (const int framesBetween : {0, 3}) {
                members.clear();
                isSnake ? addSnake(5) : addSwarm(5);
                for (const int index : order) {
                    members[index]->removeFromParent();
                    tick(framesBetween);
                }
                if (!isSnake)
                    members[0]->removeFromParent();
                ASSERT_TRUE(enemies()->getChildren().empty());
            }
        }
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(GroupTest, GroupsSurviveTheEndOfTheLevel) {
    // Their managers, added first, are freed before the members, of which some may have died already.
    for (const int deaths : {0, 1, 3}) {
        members.clear();
        addSnake(5);
        // Both managers are named after the same group. Renaming the first leaves the name to the
        // swarm's manager alone.
        queue->setName("replaced");
        addSwarm(5);
        for (int i = 0; i < deaths; ++i) {
            // The snake holds indices 0 to 4 and the swarm 5 to 9. Both die from the back: 3
            // deaths take 4, 3, 2 and 9, 8, 7.
            members[4 - i]->removeFromParent();
            members[9 - i]->removeFromParent();
        }
        director().replaceScene(Scene::create());
        tick();
        EXPECT_FALSE(queue) << deaths;
        EXPECT_FALSE(swarm) << deaths;
        EXPECT_TRUE(std::ranges::none_of(members, [](const WeakRef<Probe>& part) { return part; })) << deaths;
        // The old level went with its scene, so the next round needs a new one.
        buildLevel();
    }
}

} // namespace
} // namespace torvane
