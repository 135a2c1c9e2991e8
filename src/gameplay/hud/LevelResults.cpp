/*
 * Turns the end of a level into saved progress, stars, coins and analytics. recordWin and
 * recordLoss settle the outcome in levelState, while recordLeaving saves and reports only a level
 * that is still undecided. The current level's star records are the shared state: a win writes
 * them, and the bonus and the star counts are read back from them. The bonus of a win can
 * therefore be asked for only after recordWin.
 */
#include "gameplay/hud/LevelResults.h"

#include "core/Game.h"

#include <algorithm>

namespace torvane {
namespace {

auto& starRecords() {
    return saved().levelStarStat.at(game().currentLevel);
}

int countStars(StarState state) {
    return static_cast<int>(std::ranges::count(starRecords(), state, &SaveSlot<int>::value));
}

// Progress does not go down: winning level 3 again when 10 is stored asks for 4 and changes
// nothing.
void raiseTo(SaveSlot<int>& slot, int value) {
    if (slot < value)
        slot.store(value);
}

} // namespace

void LevelResults::recordWin() {
    const int level = game().currentLevel;
    raiseTo(saved().currentTutorialLevel, level + 1);
    raiseTo(saved().lastWonLevelZone.at(game().currentZone), getLocalLevelFromOverallLevel(level));
    if (isFirstWinOfLevel())
        saved().totalNumberOfUniqueWins.add(1);
    awardLevelStarAndBonus();
    game().savePowerupNumbers();
    // The state is set before the events go out, since STATE is read from it.
    levelState = won;
    sendFirebaseEvents();
    // Counted here rather than when the win screen shows, so that the whole result is saved in one go.
    countFinishedLevel();
}

void LevelResults::recordLoss() {
    game().savePowerupNumbers();
    levelState = lost;
    sendFirebaseEvents();
    countFinishedLevel();
    saved().totalNumberOfLoses.add(1);
}

void LevelResults::recordLeaving() const {
    saved().coins.save();
    saved().enemyCoins.save();
    game().savePowerupNumbers();
    // A decided level was reported when it was won or lost.
    if (!isDecided())
        sendFirebaseEvents();
}

void LevelResults::countFinishedLevel() {
    game().hasFinishedLevel = true;
    saved().totalNumberOfWinsAndLoses.add(1);
}

int LevelResults::getLevelBonus() {
    // With two stars just earned and a first threshold of 50 coins, the bonus is 2 * 2 * 50 = 200.
    // Stars in another state add nothing.
    return countStars(e_starJustEarned) * 2 * game().levelCoinThresholds.at(game().currentLevel).first;
}

int LevelResults::countStarsHeld() {
    return starsPerLevel - countStars(e_starNotEarned);
}

int LevelResults::getZoneForOverallLevel(int level) {
    return game().zoneOfLevel(level);
}

int LevelResults::getLocalLevelFromOverallLevel(int level) {
    return game().localLevelOf(level);
}

int LevelResults::getOverallLevelFromLocallLevel(int local, int zone) {
    return game().overallLevelOf(local, zone);
}

std::array<int, starsPerLevel> LevelResults::getLevelStarAward() {
    const int earned = game().starsFor(game().currentLevel, game().levelCoins);
    std::array<int, starsPerLevel> award{};
    // For a star reached this time, the difference equals e_starJustEarned only if the record
    // holds 0, so a star already held is not awarded again.
    for (int star = 0; star < starsPerLevel; ++star)
        award[star] = (star < earned ? e_starJustEarned : e_starNotEarned) - starRecords()[star];
    // A replay that adds only the second or third star does not set isFirstWin.
    if (award.front() == e_starJustEarned)
        isFirstWin = true;
    return award;
}

void LevelResults::awardLevelStarAndBonus() {
    const auto award = getLevelStarAward();
    for (int star = 0; star < starsPerLevel; ++star) {
        if (award[star] != e_starJustEarned)
            continue;
        starRecords()[star].store(e_starJustEarned);
        // The stars are counted in memory and written by the single save after the loop.
        saved().stars.addInMemory(1);
    }
    saved().stars.save();

    // The bonus has to be worked out after the loop, because it counts the records that the loop
    // has just set to e_starJustEarned.
    const int bonus = getLevelBonus();
    saved().enemyCoins.save();
    saved().coins.add(bonus);
    saved().levelBonusCoins.add(bonus);
}

void LevelResults::sendFirebaseEvents() const {
    using std::to_string;
    const SaveData& record = saved();
    sendAnalytics("Play", {{"LEVEL", to_string(game().currentLevel)},
                           {"STARS", to_string(countStarsHeld())},
                           {"STATE", std::string(levelState)}});
    // On a win the bonus is already part of these coins, as recordWin awards it before it sends.
    sendAnalytics("CoinSource", {{"TOTAL_COINS", to_string(record.coins)},
                                 {"SHOP_COINS", to_string(record.shopCoins)},
                                 {"DAILY_REWARD_COINS", to_string(record.dailyRewardCoins)},
                                 {"AD_REWARD_COINS", to_string(record.adRewardCoins)},
                                 {"ENEMY_COINS", to_string(record.enemyCoins)}});
    sendAnalytics("CoinSink",
                  {{"UPGRADES", to_string(record.upgradeSpentCoins)}, {"SKINS", to_string(record.skinSpentCoins)}});
    sendAnalytics("Powerups", {{"MAGNET", to_string(record.magnetNumber)},
                               {"SUPER_TOOKAN", to_string(record.superTookanNumber)},
                               {"INVULNERABLE", to_string(record.invulnerableNumber)},
                               {"DOUBLE_COIN", to_string(record.doubleCoinNumber)},
                               {"SLOWMOTION", to_string(record.slowMotionNumber)}});
}

} // namespace torvane
