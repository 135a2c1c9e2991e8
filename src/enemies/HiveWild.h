#pragma once

#include "enemies/Shooter.h"

namespace torvane {

/// A hive that rocks on a vine. Every tenth of its hit points that it loses earns it a wasp, which it lets out while it
/// is in its shooting window.
class HiveWild : public Shooter {
public:
    enum VariationEnum { e_hiveWild };

    static HiveWild* create(VariationEnum kind, std::string_view movementName) {
        return make<HiveWild>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void update(float dt) override;
    void setObjectHp(float value) override;

private:
    void addBody() override;
    /// The window alone lets nothing out.
    void openFire() override {}
    bool finishShot() override { return --waspsPending > 0; }
    void weaponChanged() override { hiveHolder->addChild(&weaponPicture()); }
    void Explosion() override;
    void addVine();
    void runSwingMovement();
    /// Starts to let the pending wasps out, if it is in its window.
    void shootNow();
    void shootBullet();
    /// Where the hive hangs, in its own node's space.
    Vec2 hivePosition() const;

    /// Rocks the vine and the hive together.
    Ref<Node> swingNode;
    /// Holds the hive's picture behind the vine.
    Ref<Node> hiveHolder;
    int waspsUnlocked = 0;
    int waspsPending = 0;
};

} // namespace torvane
