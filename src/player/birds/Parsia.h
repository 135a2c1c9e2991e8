#pragma once

#include "player/birds/MagazineTookan.h"

namespace torvane {

/// The soldier: a quick rifle that strays a little.
class Parsia : public MagazineTookan {
public:
    static Parsia* create() { return make<Parsia>(); }
    void init();

private:
    void createBullet() override;
    void initGunShotNameArray();
    void createMuzzleFire();

    int shotCounter = 0;
    std::vector<std::string> gunShotFrameNames;
    WeakRef<Sprite> muzzleFire;
};

} // namespace torvane
