/*
 * Builds the picture node for a number from 0 to 29. The number is a row in a fixed table that
 * holds a maker function, a scale, a poise and an offset; createMemoryAvatar runs the maker,
 * applies the rest and starts a bobbing motion if the row hovers. Filling the table builds no
 * nodes, and a maker builds afresh when it is called, so two calls with one number give the two
 * cards of a pair separate nodes.
 */
#include "story/memory/MemoryAvatars.h"

#include "enemies/ErectingCow.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "levels/EnemyFactory.h"
#include "player/TookanAvatar.h"

#include <array>
#include <functional>

namespace torvane {
namespace {

using enum EnemyKind;
using Maker = std::function<Node*()>;

/// Never looked up, as an avatar gets no body.
constexpr const char* movementName = "AI";

Maker enemy(EnemyKind kind) {
    return [kind] { return EnemyFactory().create(kind, movementName); };
}

Node* ragingCow() {
    ErectingCow* cow = ErectingCow::create(ErectingCow::e_erectingCow, movementName);
    cow->rageNow();
    return cow;
}

// The lambda copies the pointers and not the text, so both strings must outlive the table, as
// string literals do.
Maker rig(const char* name, float loadScale, const char* animation) {
    return [=] {
        SkeletonNode* skeleton = SkeletonNode::create(name, loadScale);
        skeleton->play(0, animation, PlayMode::loop);
        return skeleton;
    };
}

Maker bird(const char* name) {
    return [name] { return TookanAvatar::createWithName(name, "idle"); };
}

enum Poise { rests, hovers };

struct AvatarKind {
    Maker make;
    float scale;
    Poise poise;
    /// In the tile, which is upside down while it shows the avatar: a positive y is lower on the screen.
    Vec2 offset{};
};

// A row's position is its kind, which also serves as the pair number of a tile. Keep as many rows
// as memoryAvatarKinds: a missing one would leave an empty maker, which throws when called.
const std::array<AvatarKind, memoryAvatarKinds> catalogue{{
    {enemy(e_aimingCock), 0.5f, hovers},
    {enemy(e_airMine), 0.6f, hovers},
    {enemy(e_aligator), 0.7f, rests, {0, -70}},
    {enemy(e_bangingPig), 0.6f, hovers},
    {enemy(e_crow), 1, hovers},
    {enemy(e_crowWeak), 1, hovers},
    {enemy(e_shooterCrow), 0.8f, hovers},
    {enemy(e_erectingCow), 0.9f, hovers},
    {ragingCow, 0.8f, hovers},
    {enemy(e_ostrichStrong), 0.6f, rests},
    {enemy(e_swarm), 1.6f, hovers},
    {enemy(e_wirlingBird), 1.2f, hovers},
    {enemy(e_fly), 1.6f, hovers},
    {enemy(e_flyMechanical), 1, hovers},
    {rig("gooril", 0.5f, "idle2"), 0.8f, rests, {0, 40}},
    {enemy(e_hedgehog), 1, rests},
    {enemy(e_hiveWild), 0.5f, rests, {0, -75}},
    {enemy(e_monkey), 0.75f, rests, {-40, 40}},
    {enemy(e_mushroom), 1, rests, {0, -30}},
    {enemy(e_shieldThrower), 0.8f, hovers, {-50, 0}},
    {enemy(e_straightHuman), 1, hovers},
    {enemy(e_swarmShielded), 1.3f, hovers},
    {rig("boss_level1", 1, "idle"), 0.85f, rests, {0, 22}},
    {enemy(e_bossFat), 0.6f, rests, {0, -30}},
    {bird("parsia"), 1.5f, rests},
    {bird("nokBala"), 1.5f, rests, {-50, 0}},
    {bird("gholChomagh"), 1.5f, rests},
    {bird("sorkheSavar"), 1.5f, rests},
    {bird("sabzeGhaba"), 1.5f, rests},
    {bird("ghatreTala"), 1.5f, rests},
}};

IntervalPtr createHoverAction(float duration, float height) {
    // The way down undoes the way up, so the loop does not drift: with duration 1 and height 30 it
    // moves 30 units and back in two seconds.
    return forever(
        sequence(easeSineInOut(moveBy(duration, {0, height})), easeSineInOut(moveBy(duration, {0, -height}))));
}

/// Each starts in its own time, so that the board does not bob as one.
void addHoverAnimation(Node& avatar) {
    const float wait = 0.2f * static_cast<float>(randomInt(0, 10));
    avatar.runAction(sequence(delay(wait), createHoverAction(1, 30)));
}

} // namespace

Node* createMemoryAvatar(int kind) {
    // A kind outside the table makes at() throw.
    const AvatarKind& row = catalogue.at(kind);
    Node* avatar = row.make();
    avatar->setScale(row.scale);
    avatar->setPosition(row.offset);
    if (row.poise == hovers)
        addHoverAnimation(*avatar);
    return avatar;
}

} // namespace torvane
