/*
 * Puts a test into a level, either as the game opens it or with the enemies' script stopped, and
 * supplies a target that records hits. Both starts set the level, squad and time before they
 * create the screen. The destructor clears the scene and counts the physics bodies that are left.
 */
#include "support/LevelFixture.h"

namespace torvane {
namespace {

void chooseLevel(int index, const std::vector<std::string>& squad) {
    game().currentLevel = index;
    // An empty squad leaves the one already set for this level.
    if (!squad.empty())
        game().levelSquads.at(index) = squad;
    // Undoes a pause or slow motion left by an earlier level of the same test.
    director().resume();
    director().setTimeScale(1);
}

} // namespace

void Punchbag::init(Vec2 position, float radius) {
    objectType = e_enemy;
    hp = maxHp = 100000;
    setPosition(position);
    // The position is local to the entities, while the body is placed in world space.
    body = PhysicsBody(this, stage::entities()->convertToWorldSpace(position));
    body.addCircle(radius, collision::enemyBodyCollidePlayerBodyAndBullet);
    scheduleUpdate();
}

void Punchbag::update(float) {
    if (body)
        body.place(getWorldPosition());
}

void Punchbag::BeginContact(GameObject* other, b2Contact*) {
    // Contacts with any other damage type count neither as a hit nor as damage.
    if (other->damageType != e_instantDamage)
        return;
    damageEffect();
    setObjectHp(hp - other->damage);
}

LevelFixture::~LevelFixture() {
    // After stopGame there is no running game left to check.
    if (!application)
        return;
    director().replaceScene(Scene::create());
    tick(2);
    EXPECT_EQ(PhysicsBody::countAlive(), 0) << "bodies have outlived their level";
}

void LevelFixture::startLevel(int index, const std::vector<std::string>& squad) {
    chooseLevel(index, squad);
    open(Screen::game);
}

void LevelFixture::startEmptyLevel(int index, const std::vector<std::string>& squad) {
    chooseLevel(index, squad);
    Scene* level = createScreen(Screen::game);
    level->setTag(static_cast<int>(Screen::game));
    // Before the first tick, in which some scripts already spawn.
    level->getChildByName(stage::gameLayerName)
        ->getChildByName(stage::entitiesName)
        ->getChildByName(stage::layerName(stage::Layer::enemies))
        ->stopAllActions();
    director().replaceScene(level);
    tick();
}

void LevelFixture::removeForeground() {
    stage::foreground()->removeFromParent();
}

Player& LevelFixture::flock() {
    return dynamic_cast<Player&>(*stage::flock());
}

} // namespace torvane
