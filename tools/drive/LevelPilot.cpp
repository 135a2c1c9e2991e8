/*
 * Turns the state of a level into touches, one call of act at a time. A running lesson takes
 * precedence, and only a keen pilot without one goes on to fight. Steering is renewed from call to
 * call, while taps and bird switches wait for a shared half-second gate. That gate compares
 * against the time act stores first, so the helpers rely on being reached through act.
 */
#include "drive/LevelPilot.h"

#include "core/Game.h"
#include "drive/FlightPlan.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/hud/PowerUpSlots.h"
#include "gameplay/tutorial/Tutorial.h"
#include "player/Player.h"
#include "player/Tookan.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr double secondsPerDecision = 0.5;
// Both health limits are on the scale of normalizedHp.
constexpr float badlyHurt = 0.4f;
/// How much healthier a waiting bird must be to be worth the switch.
constexpr float worthASwitch = 0.2f;
constexpr std::size_t manyPickups = 12;
constexpr long manyTargets = 10;
constexpr long manyDangers = 20;

} // namespace

void LevelPilot::act(double seconds) {
    now = seconds;
    const Player* flock = Thumbs::flock();
    if (!flock || !flock->isLevelRunning) {
        thumbs.liftSteering();
        thumbs.setFiring(false);
    } else if (followLesson(*flock, *Thumbs::hud())) {
        return;
    } else if (zeal == Zeal::keen) {
        fight(*flock, *Thumbs::hud());
    } else {
        thumbs.steer({});
        thumbs.setFiring(false);
    }
}

bool LevelPilot::followLesson(const Player& flock, const HUD& hud) {
    using Request = Tutorial::Request;
    const Request request = hud.getTutorial().getRequest();
    if (request.kind == Request::nothing)
        return false;

    // Asked once and kept, because a true answer restarts the wait and a second question in the
    // same call would get false. Firing in a lesson is therefore switched on for one call and off
    // again at the next.
    const bool actsNow = isReadyToDecide();
    thumbs.setFiring(request.kind == Request::shoot && actsNow);
    if (request.kind == Request::flyTo)
        thumbs.steer(chooseVelocity(flock, {}, request.place));
    else if (request.kind == Request::tap && actsNow)
        thumbs.spare.tap(request.place);
    else if ((request.kind == Request::liftFinger || request.kind == Request::putFingerBack) && actsNow)
        thumbs.isSteering() ? thumbs.liftSteering() : thumbs.steer({});

    // True even when this call did nothing but wait, so that act does not start a fight in the
    // middle of a lesson.
    return true;
}

void LevelPilot::fight(const Player& flock, const HUD& hud) {
    // The scan comes first because the goal, the velocity and the power-ups are all judged from
    // this one picture.
    airspace.scan();
    thumbs.setFiring(true);
    // A reach under way ends the call here, so new steering does not override it and the decision
    // gate is not used up.
    if (thumbs.keepReaching())
        return;
    thumbs.steer(chooseVelocity(flock, airspace, chooseGoal(flock, airspace)));
    if (isReadyToDecide()) {
        relieveHurtBird(flock, hud);
        usePowerUps(flock, hud);
    }
}

void LevelPilot::relieveHurtBird(const Player& flock, const HUD& hud) {
    const float health = flock.getFlyingTookan()->normalizedHp;
    const Tookan* fittest = std::ranges::max(flock.tookans, {}, &Tookan::normalizedHp);
    // With the flying bird at 0.3, another must be above 0.5. If the flying bird is itself the
    // fittest, the margin rules it out. The search for the fittest needs at least one bird in the
    // flock.
    if (health < badlyHurt && fittest->normalizedHp > health + worthASwitch && flock.isSlowMotionEnabled)
        thumbs.reachFor(hud.getBirdButton(fittest->tookanNumber));
}

void LevelPilot::usePowerUps(const Player& flock, const HUD& hud) {
    const long targets = std::ranges::count(airspace.blips, true, &Blip::canBeShot);
    const long dangers = std::ranges::count(airspace.blips, true, &Blip::hurts);
    const bool isCoinRush = airspace.pickups.size() >= manyPickups;
    // The order is the priority: the first occasion that is due, in stock and successfully tapped
    // ends the search, so one decision uses at most one power-up. A failed tap lets the next one
    // have its turn.
    const std::pair<PowerUpCode, bool> occasions[] = {
        {PowerUpCode::e_invulnerable, dangers > 0 && flock.getFlyingTookan()->normalizedHp < badlyHurt},
        {PowerUpCode::e_superTookan, targets >= manyTargets || (game().isBossLevel && targets > 0)},
        {PowerUpCode::e_slowMotion, dangers >= manyDangers},
        {PowerUpCode::e_magnet, isCoinRush},
        {PowerUpCode::e_doubleCoin, isCoinRush},
    };
    for (const auto& [code, isDue] : occasions)
        if (isDue && saved().stockOf(code).value > 0 && thumbs.spare.tap(hud.getPowerUpButton(slotOf(code))))
            return;
}

bool LevelPilot::isReadyToDecide() {
    if (now < lastDecision + secondsPerDecision)
        return false;
    // Only a yes restarts the wait. As this begins at 0, the first yes comes no earlier than half
    // a second into the run.
    lastDecision = now;
    return true;
}

} // namespace torvane
