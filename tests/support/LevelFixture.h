#pragma once

#include "core/Events.h"
#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"
#include "objects/Stage.h"
#include "player/Player.h"
#include "player/Tookan.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

namespace torvane {

/// A round enemy that stands still and takes hits as the real ones do, but never dies.
/// Give it a `damageType` and a `damage` to make it hurt.
class Punchbag : public GameObject {
public:
    void init(Vec2 position, float radius);
    void update(float) override;
    void BeginContact(GameObject* other, b2Contact*) override;
    void damageEffect() override { ++hits; }

    float damageTaken() const { return maxHp - hp; }

    int hits = 0;
    PhysicsBody body;
};

/// Counts an event for as long as it lives: `EventCount wins(events::showWinScreen);`
class EventCount {
public:
    template <class Payload>
    explicit EventCount(Event<Payload> event) : listener(subscribe(event, [this] { ++count; })) {}
    EventCount(const EventCount&) = delete;

    int operator()() const { return count; }

private:
    int count = 0;
    Ref<EventListener> listener;
};

/// The real game in a real level scene. The test fails if a physics body outlives its level.
class LevelFixture : public GameFixture {
protected:
    static constexpr int steeringFinger = 0;
    static constexpr int firingFinger = 1;
    /// Clear of every button.
    static constexpr Vec2 steeringSpot{150, 576};
    static constexpr Vec2 firingSpot{1900, 576};
    /// A meadow level with one bird, power-ups and slow motion, difficulty 1 and no lesson.
    static constexpr int plainLevel = 10;

    ~LevelFixture() override;

    /// Starts the level of that overall index, with other birds if any are named.
    static void startLevel(int index, const std::vector<std::string>& squad = {});
    /// The same with its script stopped, so that it holds only what the test puts into it.
    static void startEmptyLevel(int index = plainLevel, const std::vector<std::string>& squad = {});
    /// Takes away the foreground, and with it the HUD's and the lessons' answers to what happens.
    static void removeForeground();

    static Player& flock();
    /// The flying bird, or one of the squad.
    static Tookan& bird() { return *flock().getFlyingTookan(); }
    static Tookan& bird(int index) { return *flock().tookans.at(index); }

    /// The children of a layer that are of that class, oldest first.
    template <class T = Node>
    static std::vector<T*> allIn(stage::Layer layer) {
        std::vector<T*> found;
        for (Node* child : stage::layer(layer)->getChildren()) {
            if (T* match = dynamic_cast<T*>(child))
                found.push_back(match);
        }
        return found;
    }

    /// Puts an object where the level's script puts enemies.
    template <class T>
    static T* addToEnemies(T* object) {
        return stage::layer(stage::Layer::enemies)->addChild(Node::create())->addChild(object);
    }
    static Punchbag* addPunchbag(Vec2 position, float radius = 50) {
        return addToEnemies(make<Punchbag>(position, radius));
    }

    // Real touches, each followed by one tick.
    static void holdSteering() { touchDown(steeringSpot, steeringFinger); }
    static void liftSteering() { touchUp(steeringSpot, steeringFinger); }
    static void holdTrigger() { touchDown(firingSpot, firingFinger); }
    static void releaseTrigger() { touchUp(firingSpot, firingFinger); }
    static void tapTrigger() { tap(firingSpot, firingFinger); }
};

} // namespace torvane
