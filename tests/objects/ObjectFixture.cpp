/*
 * Sets up a level with an empty tree of named nodes, so that single game objects can be tried
 * without real level data. The constructor preloads the game, stores the shape data and then
 * builds the tree. Probes hang in its enemies layer, so the tree has to exist before one is added.
 */
#include "objects/ObjectFixture.h"

#include "engine/files/Json.h"
#include "objects/Stage.h"

#include <box2d/b2_world.h>

namespace torvane {
namespace {

// The ball lists "hook" twice: the later entry, at (10, 20), is the one the fixture promises. The
// plank's first polygon is a small triangle apart from its 200 by 20 box.
constexpr const char* shapes = R"({"bodies": {
    "ball": {"anchorpoint": "{0.5,0.5}", "fixtures": [
        {"id": "hitBox", "density": 1, "friction": 0, "restitution": 0, "isSensor": false,
         "fixture_type": "CIRCLE", "circle": {"radius": 50, "position": "{0,0}"}},
        {"id": "hook", "circle": {"position": "{1,2}"}},
        {"id": "hook", "circle": {"position": "{10,20}"}}]},
    "plank": {"anchorpoint": "{0,0.5}", "fixtures": [
        {"id": "hitBox", "density": 1, "friction": 0, "restitution": 0, "isSensor": true, "fixture_type": "POLYGON",
         "polygons": [["{-90,-90}", "{-80,-90}", "{-80,-80}"], ["{0,-10}", "{200,-10}", "{200,10}", "{0,10}"]]}]}}})";

} // namespace

void Probe::update(float dt) {
    GameObject::update(dt);
    updateOldPosition();
}

void Probe::BeginContact(GameObject* other, b2Contact*) {
    ++contactsBegun;
    contacts.push_back(other);
}

void Probe::EndContact(GameObject* other, b2Contact*) {
    ++contactsEnded;
    // This drops each entry for that object at once, while the counters move by one per call.
    std::erase(contacts, other);
}

ObjectFixture::ObjectFixture() {
    game().preloadGame();
    game().physicsBodies["shapes"] = parseJson(shapes, "shapes");
    buildLevel();
}

void ObjectFixture::buildLevel() {
    Node* level = scene()->addChild(Node::create(), stage::gameLayerName);
    level->addChild(Node::create(), stage::flockName)->setPosition(flockPlace);
    Node* entities = level->addChild(Node::create(), stage::entitiesName);
    for (const auto layer : {stage::Layer::enemies, stage::Layer::explosion})
        entities->addChild(Node::create(), stage::layerName(layer));
    drops = entities->addChild(make<DropRecorder>(), stage::layerName(stage::Layer::collectableManager));
}

Probe* ObjectFixture::addProbe(std::string_view definitionJson, Vec2 place, float heading) {
    Probe* probe = stage::layer(stage::Layer::enemies)->addChild(make<Probe>());
    const std::string key = "probe" + std::to_string(game().enemyDefinitions.size());
    // The probe keeps a pointer into the game's table, so its entry must outlive it. The table's
    // size makes the key: in an empty table the first is "probe0".
    probe->definition = &(game().enemyDefinitions[key] = parseJson(definitionJson, "probe"));
    probe->setPosition(place);
    probe->setOff(heading);
    probe->scheduleUpdate();
    return probe;
}

void ObjectFixture::stepWorld() {
    // A body that was moved by hand is paired in one step, and reported in the next.
    for (int i = 0; i < 2; ++i) {
        tick();
        game().physicsWorld->Step(director().getFrameInterval(), 8, 3);
    }
}

} // namespace torvane
