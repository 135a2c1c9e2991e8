/*
 * Sets up an almost empty level in which single enemies can be observed, and provides the helpers
 * that place, alter and shoot them and count their shots. The constructor ends by counting nodes
 * and bodies, and isClean() later compares against these counts. The destructor fails a test
 * during which an asset was missing.
 */
#include "enemies/EnemyFixture.h"

#include "engine/files/Files.h"
#include "objects/AIComponent.h"
#include "objects/B2Component.h"
#include "objects/QueueManager.h"

#include <box2d/b2_fixture.h>
#include <gmock/gmock.h>

namespace torvane {
namespace {

// Leaves out the node itself: a root with two children, one of which has a child, gives 3.
int countDescendants(const Node& node) {
    int count = 0;
    for (const Node* child : node.getChildren())
        count += 1 + countDescendants(*child);
    return count;
}

} // namespace

EnemyFixture::EnemyFixture() {
    startEmptyLevel(plainLevel, {"parsia"});
    // A running action would carry the flock away from the place set next.
    flock().stopAllActions();
    flock().setPosition(flockPlace);
    bird().setInvulnerable(true);
    tick();

    // Added to every enemy under the name in holding, so that a test can create any of them nearly
    // motionless, with a range for shooting from x 2048 down to 0.
    const ValueMap standStill{{"type", "straightMovement"}, {"speed", 0.0001},  {"isFixedAngle", 1}, {"isFliping", 0},
                              {"startShootingX", 2048},     {"endShootingX", 0}};
    // tune() replaces values under existing names and adds none, so the map can be walked
    // meanwhile.
    for (const auto& [objectName, definition] : game().enemyDefinitions)
        tune(objectName, holding, standStill);

    // Forgets what loading the level noted, so that the destructor judges the test alone.
    files::clearMissingAssets();
    nodesAtStart = countDescendants(*stage::entities());
    bodiesAtStart = PhysicsBody::countAlive();
}

EnemyFixture::~EnemyFixture() {
    EXPECT_THAT(files::missingAssets(), testing::IsEmpty());
}

// The enemies' layer must already have a child with the enemy's name. The enemy joins it before
// its body is made.
void EnemyFixture::bringIn(Enemy* enemy, Vec2 place, float heading) {
    enemy->setPosition(place);
    stage::layer(stage::Layer::enemies)->getChildByName(enemy->getName())->addChild(enemy);
    enemy->createBody(place.x, place.y, heading);
}

// The number returned is the new size, so group 4 has its counter at index 3.
int EnemyFixture::openGroup(int rewardedMembers) {
    game().waveEnemiesRemaining.push_back(rewardedMembers);
    return static_cast<int>(game().waveEnemiesRemaining.size());
}

std::vector<WeakRef<Enemy>> EnemyFixture::bringInSnake(const std::function<Enemy*()>& createPart, int parts,
                                                       Vec2 place) {
    const int group = openGroup(parts - 1);
    auto* queue = stage::layer(stage::Layer::enemies)->addChild(QueueManager::create(), groupManagerName(group));
    queue->partCount = parts;
    std::vector<WeakRef<Enemy>> snake;
    for (int index = 0; index < parts; ++index) {
        Enemy* part = snake.emplace_back(createPart());
        part->spawnId = group;
        part->queueIndex = index;
        bringIn(part, place + Vec2{queue->partDistance * static_cast<float>(index), 0});
        // Each part sets the distance for the next one: with a length of 80 the parts stand at 0,
        // 80 and 160.
        queue->partDistance = part->entry("properties")["snakePartLength"].asFloat();
        queue->registerPart(part);
    }
    return snake;
}

void EnemyFixture::tune(const std::string& objectName, const std::string& entryName, const ValueMap& keys) {
    Value& definition = game().enemyDefinitions.at(objectName);
    ValueMap entries = definition.asMap();
    ValueMap entry = keys;
    if (const Value* old = definition.find(entryName))
        entry.insert(old->asMap().begin(), old->asMap().end());
    entries[entryName] = entry;
    definition = entries;
}

void EnemyFixture::hit(GameObject& object, float damage, std::string_view bodyComponent) {
    const WeakRef<GameObject> watched = &object;
    const WeakRef<Bullet> bullet = Bullet::create({}, 0.0001f, pi, 1, "coin_0.png", "e_playerBullet");
    bullet->damage = damage;
    const float hpBefore = object.hp;
    // The bullet is put back on the target every frame, until the health changes, either is gone
    // or 5 frames pass. watched must be tested before hp is read, as the hit may remove the
    // object.
    for (int frame = 0; frame < 5 && bullet && watched && object.hp == hpBefore; ++frame) {
        if (const auto* physics = object.getComponent<B2Component>(bodyComponent))
            bullet->setPosition(stage::fromWorld(toPixels(physics->body.getFixture()->GetAABB(0).GetCenter())));
        tick();
    }
    // An unspent bullet would otherwise strike something later or be counted as a shot.
    if (bullet)
        bullet->removeFromParent();
}

std::vector<float> EnemyFixture::awaitShots() {
    runUntil([] { return !shots<Bullet>().empty(); });
    std::vector<float> directions;
    // Rounds to tenths and brings the angle into 0 to 360, so that -90 becomes 630 and then 270.
    // If no shot came in time, the list is empty.
    for (const Bullet* bullet : shots<Bullet>())
        directions.push_back(std::fmod(std::round(toDegrees(bullet->bulletAngle) * 10) / 10 + 720, 360.0f));
    return directions;
}

int EnemyFixture::countShotsFor(float seconds) {
    int count = 0;
    runUntil(
        [&count] {
            for (GameObject* shot : shots()) {
                // Removed at once, so that no shot is counted again in the next check.
                shot->removeFromParent();
                ++count;
            }
            // Never satisfied, so that the whole time is run through.
            return false;
        },
        seconds);
    return count;
}

bool EnemyFixture::isClean() const {
    return countDescendants(*stage::entities()) == nodesAtStart && PhysicsBody::countAlive() == bodiesAtStart;
}

} // namespace torvane
