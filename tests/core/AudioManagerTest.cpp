/*
 * Checks which sounds may start, how loud they are and when they end, by asking the audio engine
 * what is really active. A request gives an id of zero or more when it starts, noAudioId when it
 * is refused and waitingAudioId when its type is paused. Limits on the total, limits and delays of
 * a group, and the switches of a type each decide on their own whether a sound starts.
 */
#include "core/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "support/GameFixture.h"

namespace torvane {
namespace {

class AudioManagerTest : public GameFixture {
protected:
    static std::size_t activeCount() { return sounds().getActiveSounds().size(); }
};

TEST_F(AudioManagerTest, EverySoundOfTheCatalogueHasItsFileAndPlays) {
    EXPECT_EQ(sounds().getSoundDefaults().size(), 240u);
    for (const auto& [name, entry] : sounds().getSoundDefaults()) {
        const char* folder = entry.soundType->type == e_music ? "music" : "sfx_ogg";
        EXPECT_TRUE(exists(assetFolder() / folder / entry.fileName())) << name;
        EXPECT_GE(playSound(name), 0) << name;
        sounds().stopAll();
        // Longer than the delay measured for the grenade below, about a tenth of a second, which
        // could otherwise refuse the next sound of a group.
        run(0.15f);
    }
    EXPECT_THROW(playSound("no_such_sound"), std::out_of_range);
}

TEST_F(AudioManagerTest, TheEngineGetsTheSquareOfAllFactors) {
    const int grenade = playSound("grenade");
    playMusic("menu_music");
    EXPECT_FLOAT_EQ(audio::getVolume(grenade), 1);
    // The music's factors make 0.5, and its square is 0.25. A fade of 0.5 halves that to 0.25, and
    // the engine gets 0.0625.
    EXPECT_FLOAT_EQ(audio::getVolume(game().currentMusicId), 0.25f);

    sounds().setTypeVolume(e_sfx, 0.5f);
    setMusicFade(0.5f);
    EXPECT_FLOAT_EQ(audio::getVolume(grenade), 0.49f);
    EXPECT_FLOAT_EQ(audio::getVolume(game().currentMusicId), 0.0625f);

    sounds().setMute(e_sfx, true);
    EXPECT_EQ(audio::getVolume(grenade), 0);
    // Muting leaves the type's volume alone, so the sound returns to 0.49 and not to 1.
    sounds().setMute(e_sfx, false);
    EXPECT_FLOAT_EQ(audio::getVolume(grenade), 0.49f);
}

TEST_F(AudioManagerTest, AtTheLimitNothingStartsOrIsEvictedUntilASoundEnds) {
    const int voice = playSound("tookans/parsia_happy_0");
    // The limit is 32 sounds in all, the voice included.
    while (activeCount() < 32)
        ASSERT_GE(playSound("tik"), 0);
    EXPECT_EQ(playSound("tookans/parsia_happy_1"), noAudioId);
    EXPECT_TRUE(audio::isActive(voice));

    ASSERT_TRUE(runUntil([] { return activeCount() == 0; }));
    EXPECT_GE(playSound("tik"), 0);
}

TEST_F(AudioManagerTest, AFullGroupEvictsItsOldestOrRefuses) {
    const int cheer = playSound("tookans/parsia_letsgo_9");
    const int hurt = playSound("tookans/parsia_damage_0");
    // The third voice takes the place of the oldest, the cheer. The fourth is refused, and the
    // hurt cry goes on.
    EXPECT_GE(playSound("tookans/nokBala_death_2"), 0);
    EXPECT_EQ(playSound("tookans/nokBala_damage_4"), noAudioId);
    EXPECT_FALSE(audio::isActive(cheer));
    EXPECT_TRUE(audio::isActive(hurt));

    std::vector<int> hits;
    for (const char* name : {"pop", "punch", "pop", "punch", "pop"})
        hits.push_back(playSound(name));
    EXPECT_FALSE(audio::isActive(hits[0]));
    // Five hits were started and only the first was evicted, so four may sound together.
    EXPECT_TRUE(std::all_of(hits.begin() + 1, hits.end(), audio::isActive));
}

TEST_F(AudioManagerTest, AGroupsDelayRunsInGameTime) {
    director().setTimeScale(0.1f);
    EXPECT_GE(playSound("grenade"), 0);
    // At a tenth of the speed 0.9 seconds are 0.09 of game time, which is too early; 0.2 more make
    // 0.11, which is enough.
    run(0.9f);
    EXPECT_EQ(playSound("grenade"), noAudioId);
    run(0.2f);
    EXPECT_GE(playSound("grenade"), 0);
}

TEST_F(AudioManagerTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    sounds().setPause(e_music, true);
    playMusic("menu_music");
    EXPECT_EQ(game().currentMusicId, waitingAudioId);
    // Resuming everything does not override the pause of the type, so the track keeps waiting.
    sounds().resumeAll();
    const GameSound* track = sounds().getGameSound(e_music).at(0);
    EXPECT_EQ(track->audioId, waitingAudioId);

    sounds().setPause(e_music, false);
    // A fade of 0 takes nothing away, so the volume is the 0.25 of undimmed music.
    setMusicFade(0);
    run(1);
    EXPECT_NEAR(track->getCurrentTime(), 1, 0.05f);
    EXPECT_FLOAT_EQ(audio::getVolume(track->audioId), 0.25f);

    sounds().setPause(e_music, true);
    sounds().pauseAll();
    sounds().resumeAll();
    run(1);
    // The track stood still for the whole second, since its type was still paused when all were
    // resumed.
    EXPECT_NEAR(track->getCurrentTime(), 1, 0.05f);
}

TEST_F(AudioManagerTest, StoppingATypeEndsAllOfItAndNothingElse) {
    for (const char* name : {"menu_music", "bahar", "upgrade", "win", "lose"})
        playSound(name);
    stopMusic();
    EXPECT_EQ(activeCount(), 2u);
    EXPECT_TRUE(isSounding("win"));

    const int music = playSound("bahar");
    // Stopping a type ends its sounds and also refuses new ones until the switch is taken back.
    sounds().setStop(e_sfx, true);
    EXPECT_EQ(playSound("win"), noAudioId);
    sounds().setStop(e_sfx, false);
    EXPECT_EQ(activeCount(), 1u);
    EXPECT_TRUE(audio::isActive(music));
}

TEST_F(AudioManagerTest, OnlyTheMorningSongEndsByItself) {
    playSound("morning_song");
    const int looping = playSound("boss_music");
    // The wait outlasts the longer of the two tracks by a second, so the one still sounding must
    // have started over.
    run(std::max(sounds().getDuration(looping), sounds().getGameSound(e_music).front()->getDuration()) + 1);
    EXPECT_FALSE(isSounding("morning_song"));
    EXPECT_TRUE(isSounding("boss_music"));
}

TEST_F(AudioManagerTest, ASoundWithoutItsFileIsNotListed) {
    sounds().createGameSoundDefault("absent", 1, false, e_otherSound, "noSuchGroup");
    EXPECT_EQ(playSound("absent"), noAudioId);
    EXPECT_EQ(activeCount(), 0u);
    files::clearMissingAssets();
}

} // namespace
} // namespace torvane
