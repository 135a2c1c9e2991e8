/*
 * Each part takes its role from its queueIndex once addMovement has bound it to the queue. The
 * leader gets neither body nor picture and only moves, while the segments use the "snakeBodyAI"
 * and choose head, body or tail. On contact, the head's component decides whether the part dies on
 * birds.
 */
#include "enemies/Snake.h"

#include "engine/files/Value.h"
#include "objects/AIComponent.h"
#include "objects/QueueManager.h"

#include <array>

namespace torvane {
namespace {

constexpr std::array objectNames{"snake", "snakeWeak", "snakeFast", "snakeHoming", "seaSnake"};
constexpr Debris scraps{Debris::chunks, "snake_particle.png", 3, 6, 40};
constexpr Debris seaScraps{Debris::feathers, "seasnake_particle.png", 3, 6, 40};

/// The leader never leaves by the left edge: the segments decide when all of the snake has gone.
constexpr float leaderLeftBound = -3000000;

constexpr Color finShade{100, 100, 100};
/// Each fin starts this much after the one ahead, so that a wave runs down the body.
constexpr float finStagger = 0.05f;

IntervalPtr finStroke(float degrees, Color color) {
    return easeSineInOut(parallel(rotateTo(0.5f, Vec3{degrees, 0, 0}), tintTo(0.5f, color)));
}

} // namespace

void Snake::init(VariationEnum kind, std::string_view movementName) {
    variation = kind;
    define({objectNames.at(kind), e_continuousDamage, kind == e_seaSnake ? seaScraps : scraps, "pop"}, movementName);
    snakePartLength = entry("properties")["snakePartLength"].asFloat();
    looks = {segment::head, segment::body, segment::tail};
}

void Snake::addBody() {
    if (!isLeader())
        Enemy::addBody();
}

void Snake::addMovement() {
    // Set ahead of the base call, which adds the movement that the next line asks for.
    if (!isLeader())
        aiName = "snakeBodyAI";
    Enemy::addMovement();
    const QueueManager& queue = movement()->bindToQueue();
    if (isLeader()) {
        movement()->removalMinX = leaderLeftBound;
        return;
    }

    // Far enough to the left for the whole length to pass: 10 parts at a distance of 40 give -400.
    movement()->removalMinX = -queue.partDistance * static_cast<float>(queue.partCount);
    // With a partCount of 6, index 1 is the head, 2 to 4 are body and 5 is the tail. The head is
    // tested first, so with a count of 2 the one segment is a head.
    if (queueIndex == 1)
        segment::show(*this, segment::head);
    else if (queueIndex == queue.partCount - 1)
        segment::show(*this, segment::tail);
    else if (const Node* picture = segment::show(*this, segment::body); variation == e_seaSnake)
        addFin(*picture);
}

void Snake::addFin(const Node& picture) {
    const float size = picture.getScale();
    const Vec2 centre = picture.getContentSize().center();
    // For a picture of 80 by 40 at scale 0.5, the centre is (40, 20) and the fin goes to (-20,
    // 9.625).
    Sprite* fin = addTrimming(segment::finName, "seaSnake_fin.png", Vec2{-centre.x, centre.y - 1.5f * size} * size);
    fin->setScale(size, 1.5f * size);
    // Anchored at the middle of its lower edge, the fin swings about its base.
    fin->setAnchorPoint(0.5f, 0);
    fin->setRotation3D({90, 0, 0});
    fin->setColor(finShade);
    // The delay stands outside the loop, so it shifts the fin once: index 4 starts 0.2 seconds
    // late and then keeps to the same one-second beat as the rest.
    fin->runAction(sequence(delay(static_cast<float>(queueIndex) * finStagger),
                            forever(sequence(finStroke(-90, colors::white), finStroke(90, finShade)))));
}

void Snake::BeginContact(GameObject* other, b2Contact* contact) {
    // Set before the base class handles the contact, so that it applies to this very hit.
    diesOnBirds = getComponent(segment::head) != nullptr;
    Enemy::BeginContact(other, contact);
    // Names the base class to get its effect, because this class overrides damageEffect with
    // nothing.
    if (other->damageType == e_instantDamage)
        Enemy::damageEffect();
}

} // namespace torvane
