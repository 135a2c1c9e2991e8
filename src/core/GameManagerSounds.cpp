// The sound catalogue: every sound that the game can play, with its volume and its group.

#include "core/AudioManager.h"
#include "core/Game.h"

#include <fmt/core.h>

namespace torvane {

namespace {

// Belongs to the effects' sound type as a whole, apart from the volume in each row; the other two
// types get 1.
constexpr float effectsBaseVolume = 0.7f;

// loadAudio unpacks the row tables by position, not by field name. Whoever adds or moves a field
// in one of these structs must change the matching loop as well, or values of like types may
// change places unnoticed.
struct GroupRow {
    const char* name;
    bool stopOldest;
    int maxCount;
    float minDelay;
};

// Effects refer to a group by its name as plain text, so the compiler does not notice a
// misspelling. Rename a group here and in every effect or voice row that uses it.
constexpr GroupRow groups[] = {
    {"tookanSoundsGroup", true, 1, 0},       {"tookanDamageSoundsGroup", false, 1, 0},
    {"slowMoSoundsGroup", true, 1, 0},       {"enemyHitGroup", true, 4, 0},
    {"enemyHitGroupSplat", true, 10, 0.03f}, {"fastBulletGroup", true, 4, 0.06f},
    {"wildHiveGroup", true, 2, 0.06f},       {"metalShieldRicochetGroup", true, 5, 0.06f},
    {"coinBonusGroup", true, 20, 0.03f},     {"grenadeExplosionGroup", true, 10, 0.1f},
};

struct TrackRow {
    const char* name;
    float volume;
    bool loop;
};

// The names carry no file ending, as the sound type supplies it. Only "morning_song" plays once;
// the other tracks loop.
constexpr TrackRow tracks[] = {
    {"boss_music", 0.5f, true}, {"level_1_music", 0.5f, true}, {"level_2_music", 0.5f, true},
    {"menu_music", 0.5f, true}, {"morning_song", 0.6f, false}, {"upgrade", 1, true},
    {"bahar", 1, true},
};

struct EffectRow {
    const char* name;
    float volume;
    const char* group = "";
};

// Effects that need a volume or a group of their own. The "ching" here is a sound apart from the
// numbered ching1 to ching7 of effectSeries.
constexpr EffectRow tunedEffects[] = {
    {"ching", 0.5f},
    {"ching_modified", 0.5f},
    {"music_slow_down", 0.5f},
    {"music_speed_up", 0.5f},
    {"grenade", 2, "grenadeExplosionGroup"},
    {"gun_shot", 1, "fastBulletGroup"},
    {"pop", 1, "enemyHitGroup"},
    {"punch", 0.5f, "enemyHitGroup"},
    {"popCoin", 1, "coinBonusGroup"},
    {"bonusChing", 1, "coinBonusGroup"},
    {"pop_buzz", 1, "wildHiveGroup"},
    {"splat", 1, "enemyHitGroupSplat"},
};

/// Effects named by a stem and a number.
struct SeriesRow {
    const char* stem;
    int first;
    // Included in the series: 0 to 9 makes ten effects, "ricochet0" to "ricochet9", and 1 to 7
    // makes seven. The numbers are not padded with zeros.
    int last;
    float volume;
    const char* group;
};

constexpr SeriesRow effectSeries[] = {
    {"ching", 1, 7, 0.5f, ""},
    {"ricochet", 0, 9, 1, "metalShieldRicochetGroup"},
};

/// At full volume and in no group.
constexpr const char* plainEffects[] = {"alert",
                                        "birds",
                                        "boing",
                                        "caw_pop",
                                        "charge",
                                        "cluck_pop",
                                        "crash",
                                        "coin_drop_2",
                                        "cork",
                                        "doubleClick1_1",
                                        "doubleClick1_2",
                                        "doubleClick2_1",
                                        "doubleClick2_2",
                                        "double_coin",
                                        "double_damage",
                                        "eekSplat",
                                        "enemy_hit",
                                        "enemy_hit_wood",
                                        "error",
                                        "evil_laugh",
                                        "explode_1",
                                        "explode_2",
                                        "explode_3",
                                        "explode_4",
                                        "gem_ching",
                                        "fuel_ching",
                                        "grenade_launch",
                                        "gun_cock",
                                        "healing_sound",
                                        "heartBeat",
                                        "hiveWild_splat",
                                        "keyboard_tap",
                                        "laser_charge",
                                        "laser_charge_short",
                                        "laser_shot",
                                        "laser_shot_short",
                                        "logo",
                                        "mirsk-r01",
                                        "lose",
                                        "magnet",
                                        "memory_correct",
                                        "moo_splat",
                                        "mosquito_sound",
                                        "oink_splat",
                                        "poof",
                                        "shroomPoof",
                                        "rumble",
                                        "shield_powerup",
                                        "shotgun_reload",
                                        "shotgun_shoot",
                                        "slowmotion_powerup",
                                        "sniper_shot",
                                        "spark",
                                        "squeal_splat",
                                        "susp",
                                        "tik",
                                        "tree_sound",
                                        "title_land",
                                        "valk",
                                        "valk2",
                                        "whoosh1",
                                        "whoosh2",
                                        "whoosh3",
                                        "whoosh_away",
                                        "win",
                                        "wood_crash"};

struct VoiceRow {
    const char* tookanName;
    // Holds for every line that the bird speaks, whatever the family.
    float volume;
};

constexpr VoiceRow voices[] = {
    {"parsia", 1.15f}, {"nokBala", 1}, {"ghatreTala", 1.25f}, {"gholChomagh", 2}, {"sabzeGhaba", 2}, {"sorkheSavar", 2},
};

struct VoiceFamily {
    const char* suffix;
    // A count and not a last number, unlike in SeriesRow: 10 lines are numbered 0 to 9.
    int lineCount;
    const char* group;
};

// The groups are shared by all birds, not made for each. Going, happy and death lines of every
// bird fall into one group that holds 1 sound and stops the oldest, while damage lines have a
// group of their own that does not stop it.
constexpr VoiceFamily voiceFamilies[] = {
    {"_letsgo", 10, "tookanSoundsGroup"},
    {"_happy", 5, "tookanSoundsGroup"},
    {"_damage", 5, "tookanDamageSoundsGroup"},
    {"_death", 3, "tookanSoundsGroup"},
};

// Every effect goes through here, so all of them belong to e_sfx and none loops; the false stands
// where the tracks pass their loop flag.
void addEffect(const std::string& name, float volume, std::string_view group) {
    sounds().createGameSoundDefault(name, volume, false, e_sfx, group);
}

} // namespace

// Types and groups are made first, because the sounds after them refer to both. It runs inside the
// GameManager constructor before the instance is set, so it may use sounds() but not game().
void GameManager::loadAudio() {
    sounds().createSoundType(e_sfx, effectsBaseVolume, false, false, false, ".ogg");
    sounds().createSoundType(e_music, 1, false, false, false, ".mp3");
    sounds().createSoundType(e_otherSound, 1, false, false, false, ".ogg");

    for (const auto& [name, stopOldest, maxCount, minDelay] : groups)
        sounds().createAudioGroup(name, stopOldest, maxCount, minDelay);

    for (const auto& [name, volume, loop] : tracks)
        sounds().createGameSoundDefault(name, volume, loop, e_music, "");
    for (const auto& [name, volume, group] : tunedEffects)
        addEffect(name, volume, group);
    // The number becomes a std::string first, which lets the plain stem be joined to it.
    for (const auto& [stem, first, last, volume, group] : effectSeries)
        for (int number = first; number <= last; ++number)
            addEffect(stem + std::to_string(number), volume, group);
    for (const char* name : plainEffects)
        addEffect(name, 1, "");

    // Every bird gets every family: 10 + 5 + 5 + 3 = 23 lines each, 138 for the six. The first is
    // "tookans/parsia_letsgo_0"; the "tookans/" is part of the name, so a caller of playSound has
    // to give it too. A new bird needs a row in voices and a sound file for each of the 23 lines.
    for (const auto& [tookanName, volume] : voices)
        for (const auto& [suffix, lineCount, group] : voiceFamilies)
            for (int line = 0; line < lineCount; ++line)
                addEffect(fmt::format("tookans/{}{}_{}", tookanName, suffix, line), volume, group);
}

} // namespace torvane
