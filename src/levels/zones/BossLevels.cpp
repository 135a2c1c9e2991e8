/*
 * Sets up the boss fights: the single boss levels and the rush that strings them together. A
 * single level starts with a BossIntro step and then adds its boss, unless the intro brings it.
 * The rush stages skip that intro and are separate methods, so that one can be started when the
 * boss before it dies.
 */
#include "levels/LevelScript.h"

namespace torvane {
namespace {

using enum EnemyKind;

constexpr float fatBossLead = 4; // The fat boss enters with the boss music.
constexpr float bigBossMargin = 500;

} // namespace

void LevelScript::addBossLevel0(float introDelay) {
    addStep(0, steps::BossIntro{.introDelay = introDelay, .bringsBoss1 = false});
    addWaveCrowAndShooterCrowAndAimingCockBoss(0);
}

void LevelScript::addBossLevel1(float delay) {
    addStep(0, steps::BossIntro{.introDelay = delay, .bringsBoss1 = false});
    // The lead is added to the delay, so level40, which passes 0, gets its boss 4 after the intro
    // step.
    addEnemey(e_bossFat, "AIStraight", spawnMiddle, delay + fatBossLead);
}

void LevelScript::addBossLevel2(float delay) {
    // No enemy is added here because the flag leaves the boss to the intro step.
    addStep(0, steps::BossIntro{.introDelay = delay, .bringsBoss1 = true});
}

void LevelScript::addBossLevel3(float delay) {
    // The intro delay is fixed at 2; the parameter applies to the boss below.
    addStep(0, steps::BossIntro{.introDelay = 2, .bringsBoss1 = false});
    addEnemey(e_seaBoss, "AI", {visibleWidth + bigBossMargin, visibleHeight / 2}, delay);
    // 200 at a rate of 0.4 makes 80 draws of one kind.
    addWaveEnemyRandom(0.5f, 200, 0.4f, sea::only(sea::nearJellyfish));
}

// The boss rush: the death of each boss calls the stage of the next.

void LevelScript::level81() {
    addWaveCrowAndShooterCrowAndAimingCockBossFinal();
}

void LevelScript::addWaveCrowAndShooterCrowAndAimingCockBossFinal() {
    addFinalBoss0();
}

void LevelScript::addFinalBoss0() {
    addAimingCockBossFinal(0, 1);
}

void LevelScript::addFinalBoss1(float delay) {
    addEnemey(e_bossFatFinal, "AIStraight", spawnMiddle, delay + fatBossLead);
}

void LevelScript::addFinalBoss2(float delay) {
    addStep(0, steps::RushBoss1{delay});
}

void LevelScript::addFinalBoss3(float delay) {
    addEnemey(e_seaBossFinal, "AI", {visibleWidth + bigBossMargin, visibleHeight / 2}, delay);
}

void LevelScript::addFinalBoss(float delay) {
    addStep(2, steps::MusicFade{});
    // Waits for the length of the fade, so the flock is held once the music has faded out.
    addStep(steps::MusicFade::seconds, steps::HoldFlock{{512, visibleHeight / 2}});
    addEnemey(e_finalBoss, "AI", {visibleWidth + bigBossMargin, visibleHeight / 2 - 200}, delay);
}

} // namespace torvane
