/*
 * Turns a level index or a stage into calls that append that part of the script to the timeline.
 * wholeLevel builds a fresh script from the opening and then adds the later stages of the two
 * levels that have them, while addLevel and addStage each append one part to an existing script.
 */
#include "levels/LevelScript.h"

#include "core/SpecialLevels.h"

namespace torvane {
namespace {

// Indices from the last level up to this one are kept free for future levels.
constexpr int lastReservedIndex = 99;
constexpr float testEnemyDelay = 1000;

} // namespace

LevelScript LevelScript::wholeLevel(int levelIndex, Size visibleSize) {
    LevelScript script(visibleSize);
    script.addLevel(levelIndex);
    if (levelIndex == sniperLesson) {
        // The order of this list is the order of the stages in the finished script.
        for (LevelStage stage : {LevelStage::secondTargets, LevelStage::afterSniperTutorial})
            script.addStage(stage);
    } else if (levelIndex == bossRushLevel) {
        for (LevelStage stage : {LevelStage::bossFat, LevelStage::boss1, LevelStage::seaBoss, LevelStage::finalBoss})
            script.addStage(stage);
    }
    return script;
}

void LevelScript::addLevel(int levelIndex) {
    using S = LevelScript;
    // The position in this table is the level index, counted from 0: index 0 runs level1 and index
    // 80 runs level81.
    static constexpr void (S::*levels[])() = {
        &S::level1,  &S::level2,  &S::level3,  &S::level4,  &S::level5,  &S::level6,  &S::level7,  &S::level8,
        &S::level9,  &S::level10, &S::level11, &S::level12, &S::level13, &S::level14, &S::level15, &S::level16,
        &S::level17, &S::level18, &S::level19, &S::level20, &S::level21, &S::level22, &S::level23, &S::level24,
        &S::level25, &S::level26, &S::level27, &S::level28, &S::level29, &S::level30, &S::level31, &S::level32,
        &S::level33, &S::level34, &S::level35, &S::level36, &S::level37, &S::level38, &S::level39, &S::level40,
        &S::level41, &S::level42, &S::level43, &S::level44, &S::level45, &S::level46, &S::level47, &S::level48,
        &S::level49, &S::level50, &S::level51, &S::level52, &S::level53, &S::level54, &S::level55, &S::level56,
        &S::level57, &S::level58, &S::level59, &S::level60, &S::level61, &S::level62, &S::level63, &S::level64,
        &S::level65, &S::level66, &S::level67, &S::level68, &S::level69, &S::level70, &S::level71, &S::level72,
        &S::level73, &S::level74, &S::level75, &S::level76, &S::level77, &S::level78, &S::level79, &S::level80,
        &S::level81};
    // Stops the build if a level is added to the table without raising levelCount, which bounds
    // the lookup below.
    static_assert(std::size(levels) == levelCount);

    // Index -1 or 100 gets the lone test enemy, while 81 to 99 match neither branch and append
    // nothing.
    if (levelIndex < 0 || levelIndex > lastReservedIndex) {
        addAimingCock(testEnemyDelay, 1); // An empty sky to try things out in.
    } else if (levelIndex < levelCount) {
        const auto level = levels[levelIndex];
        (this->*level)();
    }
}

void LevelScript::addStage(LevelStage stage) {
    // There is no default case, so a new stage without its own case would append nothing.
    switch (stage) {
    case LevelStage::secondTargets:
        return addSniperTutorial2(2);
    case LevelStage::afterSniperTutorial:
        return addRestOfLevel5();
    case LevelStage::bossFat:
        return addFinalBoss1(3);
    case LevelStage::boss1:
        // Stage names and method numbers do not match: boss1 runs addFinalBoss2, and bossFat runs
        // addFinalBoss1.
        return addFinalBoss2(3);
    case LevelStage::seaBoss:
        return addFinalBoss3(1);
    case LevelStage::finalBoss:
        return addFinalBoss(3);
    }
}

} // namespace torvane
