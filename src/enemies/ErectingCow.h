#pragma once

#include "enemies/Enemy.h"

namespace torvane {

/// A cow that walks with its herd. When one of its spawn group dies it rears up, twice as tough, and charges until it
/// is killed or bursts with rage. It always moves by its entries "AINormal" and "AIRage".
class ErectingCow : public Enemy {
public:
    enum VariationEnum { e_erectingCow };

    static ErectingCow* create(VariationEnum kind, std::string_view movementName) {
        return make<ErectingCow>(kind, movementName);
    }
    void init(VariationEnum kind, std::string_view movementName);

    void rageNow();
    void sendEventToOtherCows();

private:
    void addBody() override { replaceBody("stage1"); }
    void die() override;
    void Explosion() override;
    void replaceBody(const char* bodyKey);
    void replaceLook(AnimationComponent* animation);
    void charge();
    void setRageLifeTime();
    void poofNow();

    bool isRaging = false;
};

} // namespace torvane
