#pragma once

#include "levels/WaveBuilder.h"

namespace torvane {

/// A later part of the sniper tutorial or of the boss rush, which an event starts.
enum class LevelStage { secondTargets, afterSniperTutorial, bossFat, boss1, seaBoss, finalBoss };

/// The score of every level, written out in zones/. It needs no scene:
/// `listArrivals(LevelScript::wholeLevel(index, size))` counts a level without playing it.
class LevelScript : public WaveBuilder {
public:
    static constexpr int levelCount = 81;

    /// The opening of a level and all its later stages, back to back.
    static LevelScript wholeLevel(int levelIndex, Size visibleSize);

    using WaveBuilder::WaveBuilder;

    /// Appends what the level plays from its start. Under-sea levels draw on the random generator here.
    void addLevel(int levelIndex);
    void addStage(LevelStage stage);

private:
    // The meadow
    void level1(), level2(), level3(), level4(), level5(), level6(), level7(), level8(), level9(), level10();
    void level11(), level12(), level13(), level14(), level15(), level16(), level17(), level18(), level19(), level20();

    // The jungle
    void level21(), level22(), level23(), level24(), level25(), level26(), level27(), level28(), level29(), level30();
    void level31(), level32(), level33(), level34(), level35(), level36(), level37(), level38(), level39(), level40();

    // The sea
    void level41(), level42(), level43(), level44(), level45(), level46(), level47(), level48(), level49(), level50();
    void level51(), level52(), level53(), level54(), level55(), level56(), level57(), level58(), level59(), level60();

    // Under the sea
    void level61(), level62(), level63(), level64(), level65(), level66(), level67(), level68(), level69(), level70();
    void level71(), level72(), level73(), level74(), level75(), level76(), level77(), level78(), level79(), level80();

    // The sniper tutorial
    void addSniperTutorial1(float delay);
    void addSniperTutorial2(float delay);
    /// Its opening, and what follows the two lessons.
    void addLevel5();
    void addRestOfLevel5();
    void addTargetDiagonal(float rise);

    // Boss levels have no `win` step: the death of the boss ends them.
    void addBossLevel0(float introDelay);
    void addBossLevel1(float delay);
    void addBossLevel2(float delay);
    void addBossLevel3(float delay);

    // The boss rush
    void level81();
    void addWaveCrowAndShooterCrowAndAimingCockBossFinal();
    void addFinalBoss0();
    void addFinalBoss1(float delay);
    void addFinalBoss2(float delay);
    void addFinalBoss3(float delay);
    void addFinalBoss(float delay);

    // Places kept free for further scripts.
    // clang-format off
    void addLevel1() {}  void addLevel2() {}  void addLevel3() {}  void addLevel4() {}  void addLevel6() {}
    void addLevel7() {}  void addLevel8() {}  void addLevel9() {}  void addLevel10() {} void addLevel11() {}
    void addLevel12() {} void addLevel13() {} void addLevel14() {} void addLevel15() {} void addLevel16() {}
    void addLevel17() {} void addLevel18() {} void addLevel19() {}
    void level82() {} void level83() {} void level84() {} void level85() {} void level86() {} void level87() {}
    void level88() {} void level89() {} void level90() {} void level91() {} void level92() {} void level93() {}
    void level94() {} void level95() {} void level96() {} void level97() {} void level98() {} void level99() {}
    void level100() {}
    // clang-format on
};

} // namespace torvane
