/*
 * Works out where to steer in two stages, keeping nothing between calls. chooseGoal prices posts
 * in line with targets and posts on pickups, and the cheapest becomes the goal. chooseVelocity
 * then prices candidate velocities by how near they end to that goal and by the harm predicted
 * along the way. Both let a Choice hold the lowest cost so far.
 */
#include "drive/FlightPlan.h"

#include "engine/scene/Director.h"
#include "gameplay/Entities.h"
#include "objects/Stage.h"
#include "player/Player.h"

#include <algorithm>
#include <limits>

namespace torvane {
namespace {

constexpr float topSpeed = 20;
constexpr float edge = 100;
constexpr float homeX = 450;
constexpr float standOff = 650;
constexpr float shotSpeed = 40;
constexpr Size birdSize{150, 140};
constexpr float pickupReach = 110;

/// The layers slide against the flock, so a place in them is reached at a different height of the screen.
Vec2 inLayers(Vec2 flockPosition) {
    return {flockPosition.x, flockPosition.y - Entities::offsetFor(flockPosition.y)};
}

// The inverse of inLayers, found by sampling it at heights 0 and 1 and dividing by the slope,
// which is exact only while the offset is linear in height. If 0 maps to 50 and 1 to 50.8, a layer
// height of 450 gives 400 / 0.8 = 500.
Vec2 linedUpWith(Vec2 placeInLayers) {
    const float atBottom = inLayers({0, 0}).y;
    return {placeInLayers.x, (placeInLayers.y - atBottom) / (inLayers({0, 1}).y - atBottom)};
}

Vec2 keptOnScreen(Vec2 position) {
    return {std::clamp(position.x, edge, stage::width - edge),
            std::clamp(position.y, edge, visibleSize().height - edge)};
}

Vec2 limited(Vec2 vector, float length) {
    return vector.length() > length ? vector.normalized() * length : vector;
}

// The widest separation on either axis, negative only when the two overlap. Rectangles 30 apart
// across and 10 apart in height give 30.
float gapBetween(const Rect& a, const Rect& b) {
    return std::max({a.x - b.maxX(), b.x - a.maxX(), a.y - b.maxY(), b.y - a.maxY()});
}

/// Keeps the cheapest of the places offered to it.
struct Choice {
    Vec2 place;
    float cost = std::numeric_limits<float>::max();

    void offer(Vec2 candidate, float candidateCost) {
        // The comparison is strict, so the earlier of two equal offers stays.
        if (candidateCost < cost)
            *this = {candidate, candidateCost};
    }
};

void offerTargets(Choice& choice, Vec2 here, const Airspace& airspace) {
    for (const Blip& blip : airspace.blips) {
        const Vec2 centre = blip.bounds.center();
        if (!blip.canBeShot || centre.x < 2.5f * edge)
            continue;
        // A target 1200 units ahead takes a shot 30 frames to reach, but the lead below is capped
        // at 20 frames. One behind the flock gets no lead.
        const float flightFrames = std::max(centre.x - here.x, 0.0f) / shotSpeed;
        const Vec2 aim = linedUpWith(centre + blip.velocity * std::min(flightFrames, 20.0f));
        // A target never draws the flock further right than homeX or its present x, whichever is
        // greater. With the target's left edge at 1500 and the flock at 300, the post is at 450,
        // not 850.
        const Vec2 post = keptOnScreen({std::min(blip.bounds.x - standOff, std::max(here.x, homeX)), aim.y});
        const float outOfReach = std::max(std::abs(post.y - aim.y) - blip.bounds.height / 2, 0.0f);
        // Climbing counts in full and distance across at about a third, so a target 200 up and
        // 1000 ahead costs 200 + 350 = 550. Targets less than one edge ahead pay 700 more, and
        // each unit the screen limits keep the post out of line costs 10.
        choice.offer(post, std::abs(post.y - here.y) + 0.35f * std::abs(centre.x - here.x) +
                               (centre.x < here.x + edge ? 700 : 0) + 10 * outOfReach);
    }
}

void offerPickups(Choice& choice, Vec2 here, const Airspace& airspace) {
    for (const Vec2 pickup : airspace.pickups) {
        const Vec2 post = keptOnScreen(pickup);
        // A pickup is worth going for only if the clamped post still lies within reach of it.
        if (post.distanceTo(pickup) > pickupReach)
            continue;
        // They drift left, so those far to the right will keep.
        choice.offer(post, 0.45f * post.distanceTo(here) + 0.45f * pickup.x - 80);
    }
}

float harmAlong(Vec2 here, Vec2 momentum, Vec2 velocity, const Airspace& airspace) {
    constexpr float berth = 45;
    constexpr float framesToTurn = 2.5f;
    constexpr float framesOfFlight = 22;
    float harm = 0;
    for (const float frames : {3.0f, 6.0f, 10.0f, 15.0f, 21.0f, 28.0f, 36.0f}) {
        // The flock is taken to keep its momentum for 2.5 frames before the new velocity counts,
        // and to stop after 22. At 10 frames that makes 7.5 frames of the new velocity; at 28 and
        // 36 it is 19.5, while the blips keep moving.
        const Vec2 way = momentum * framesToTurn + velocity * (std::min(frames, framesOfFlight) - framesToTurn);
        const Rect bird{inLayers(keptOnScreen(here + way)) - birdSize.center(), birdSize};
        for (const Blip& blip : airspace.blips) {
            if (!blip.hurts)
                continue;
            const float gap = gapBetween(bird, {blip.bounds.origin() + blip.velocity * frames, blip.bounds.size()});
            // An overlap counts at least 1, a near miss at most 0.3, fading to nothing at the
            // berth. Sooner weighs more: the factor is 1.33 at 3 frames and 0.29 at 36.
            if (gap < berth)
                harm += (gap < 0 ? 1 - gap / 100 : 0.3f * (1 - gap / berth)) * 12 / (frames + 6);
        }
    }
    return harm;
}

} // namespace

Vec2 chooseGoal(const Player& flock, const Airspace& airspace) {
    // The resting place costs 2500, so it is kept when nothing cheaper is offered.
    Choice choice{{homeX, visibleSize().height / 2}, 2500};
    offerTargets(choice, flock.getPosition(), airspace);
    offerPickups(choice, flock.getPosition(), airspace);
    return choice.place;
}

Vec2 chooseVelocity(const Player& flock, const Airspace& airspace, Vec2 goal) {
    constexpr int directions = 12;
    constexpr float framesAhead = 8;
    constexpr float unitsPerHarm = 600;
    const Vec2 here = flock.getPosition();
    Choice choice;
    const auto consider = [&](Vec2 velocity) {
        const float harm = harmAlong(here, flock.steerVelocity, velocity, airspace);
        choice.offer(velocity, keptOnScreen(here + velocity * framesAhead).distanceTo(goal) + harm * unitsPerHarm);
        return harm;
    };

    // The straight course is tried first and taken at once if no hurtful blip comes within the
    // berth at the sampled moments.
    if (consider(limited((goal - here) / framesAhead, topSpeed)) == 0)
        return choice.place;
    // Otherwise staying put and 24 more velocities compete, one every 30 degrees at two speeds.
    consider({});
    for (int i = 0; i < directions; ++i)
        for (const float speed : {topSpeed / 3, topSpeed})
            consider(Vec2::fromAngle(2 * pi * static_cast<float>(i) / directions) * speed);
    return choice.place;
}

} // namespace torvane
