#pragma once

#include "enemies/Enemy.h"

namespace torvane {

class SkeletonNode;

/// A breakable guard that turns bullets back. Its carrier makes it from the "shieldProperties" of the carrier's own
/// definition, places it and removes it. It hurts nobody and drops nothing.
class Shield : public Enemy {
public:
    enum VariationEnum { e_shieldNormal, e_shieldInvulnerable };

    /// The name of the monkey's shield, the one that shatters when it breaks.
    static constexpr const char* monkeyShieldName = "monkeyShield";

    /// With a picture of its own, and reflecting everything until it is given a `shieldCollision`.
    static Shield* createWithSpriteSheet(VariationEnum kind, std::string_view carrierName);
    /// Shown, in its stages of damage, by the skins of the carrier's skeleton.
    static Shield* createWithSkin(VariationEnum kind, std::string_view carrierName, SkeletonNode* carrierSkeleton);
    void init(VariationEnum kind, SkeletonNode* carrierSkeleton);

    /// The body is that fixture of the "shieldBody", at an offset in the shield's own space and turned by so many
    /// degrees.
    void createBody(float x, float y, float turn, std::string_view fixtureId);

    void setObjectHp(float value) override;
    void BeginContact(GameObject* other, b2Contact* contact) override;
    void damageEffect() override {}

    /// Two answers for `shieldCollision`: bullets from the front bounce off, and those from behind are swallowed.
    static ShieldCollision deflect(float bulletAngle);
    static ShieldCollision deflectWithRicochet(float bulletAngle);

private:
    void initWithSpriteSheet(std::string_view carrierName);
    void initWithSkin(std::string_view carrierName);
    const Value& defineFrom(std::string_view carrierName);
    void Explosion() override;
    void setNewSkin();

    VariationEnum variation{};
    std::string bodyComponentName;
    WeakRef<SkeletonNode> skeleton;
    /// A pattern that names the skin of each stage, from 0 for whole to `skinMaxNumber` for broken.
    std::string skinName;
    int skinMaxNumber = 0;
    int skinIndex = 0;
};

} // namespace torvane
