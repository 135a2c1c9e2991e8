/*
 * Checks sound playback, the reading of a sound's length, and mixing. The playback tests need no
 * audio device: they start sounds through the audio functions, move time on with audio::update,
 * and look at which ids the finish callbacks have recorded. The mixer tests hand small sample
 * arrays to an EffectMixer and compare the output number by number. Playback state is shared by
 * the whole process, so the fixture shuts audio down before and after each test.
 */
#include "engine/audio/Audio.h"
#include "AssetFolder.h"
#include "engine/audio/EffectMixer.h"
#include "engine/audio/SoundLength.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace torvane {
namespace {

using namespace std::string_literals;

/// Just the headers of half a second at 8000 Hz, which is all that is read without a device.
const std::string halfSecondOgg = "OggS\0\2"s + std::string(22, '\0') + "\1vorbis\0\0\0\0\1\x40\x1f\0\0"s +
                                  "OggS\0\4\xa0\x0f"s + std::string(20, '\0');

class Audio : public testing::Test {
protected:
    Audio() {
        audio::shutDown();
        folder.write("pop.ogg", halfSecondOgg);
    }
    // Runs before the members are destroyed, so audio is shut down while the folder and the list
    // that the callbacks write to still exist.
    ~Audio() override { audio::shutDown(); }

    int playAndWatch(bool loop = false) {
        const int id = audio::play("pop.ogg", loop);
        audio::setFinishCallback(id, [this](int ended, const std::string&) { finished.push_back(ended); });
        return id;
    }

    AssetFolder folder;
    std::vector<int> finished;
};

// Each sound lasts 0.5 s. After 0.4 s none has ended; after 0.2 s more the plain one has, while
// the resumed one is only at 0.2 s and ends in the last step.
TEST_F(Audio, OnlyASoundThatPlaysToItsEndFinishes) {
    const int plain = playAndWatch();
    const int looping = playAndWatch(true);
    const int stopped = playAndWatch();
    const int paused = playAndWatch();
    audio::stop(stopped);
    audio::pause(paused);
    // Pauses do not add up: the single resume below undoes both.
    audio::pause(paused);

    audio::update(0.4f);
    EXPECT_TRUE(finished.empty());
    audio::resume(paused);
    audio::update(0.2f);
    EXPECT_EQ(finished, std::vector{plain});
    audio::update(5);
    EXPECT_EQ(finished, (std::vector{plain, paused}));
    EXPECT_TRUE(audio::isActive(looping));
}

// Both first sounds run out in the same update. The callback of the first stops the second before
// its end is reported, and the sound started there must outlive that update, although the step is
// longer than the sound.
TEST_F(Audio, AFinishCallbackMayStopAndStartSounds) {
    const int first = audio::play("pop.ogg");
    const int second = playAndWatch();
    int third = audio::noSound;
    audio::setFinishCallback(first, [&](int, const std::string&) {
        audio::stopAll();
        third = playAndWatch();
    });
    audio::update(1);
    EXPECT_TRUE(finished.empty());
    EXPECT_GT(third, second);
    EXPECT_TRUE(audio::isActive(third));
}

TEST_F(Audio, NothingPlaysWithoutAFileOrAFreeVoice) {
    EXPECT_EQ(audio::play("gone.ogg"), audio::noSound);
    EXPECT_EQ(files::missingAssets(), std::vector<std::string>{"gone.ogg"});
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(audio::getVolume(audio::play("pop.ogg", false, 1.96f)), 1);
    EXPECT_EQ(audio::play("pop.ogg"), audio::noSound);
    audio::update(1);
    EXPECT_NE(audio::play("pop.ogg"), audio::noSound);
}

TEST(SoundLength, ComesFromTheHeaders) {
    EXPECT_EQ(soundLength(halfSecondOgg, "pop.ogg"), 0.5f);

    // The frames differ in size, so the length cannot be worked out from the file size and the
    // first frame's rate: 63 frames of 192 bytes and 62 of 384 make 35904 bytes, which at 64
    // kbit/s would be about 4.5 s, not 3.
    std::string mp3 = "ID3\4\0\0\0\0\0\3tag"s;
    for (int i = 0; i < 125; ++i) // 24 ms each at 48 kHz, and 128 or 64 kbit/s in turn.
        mp3 += i % 2 ? "\xff\xfb\x94"s + std::string(381, '\0') : "\xff\xfb\x54"s + std::string(189, '\0');
    EXPECT_FLOAT_EQ(soundLength(mp3, "tune.mp3"), 3);

    for (const std::string& bytes : {""s, "RIFF"s, "ID3\4\0\0\x7f\x7f\x7f\x7f"s, halfSecondOgg.substr(0, 40)})
        EXPECT_TRUE(assetErrorOf([&] { soundLength(bytes, "bad.ogg"); }).starts_with("bad.ogg: "));
}

TEST(EffectMixer, AddsLoopsPausesAndNeverWrapsAround) {
    using Samples = SampleCache::Samples;
    using Output = std::vector<std::int16_t>;
    const auto blip = std::make_shared<const Samples>(Samples{{100, 200, 300, 400}, 2});
    EffectMixer mixer;
    Voice voice;
    mixer.start(0, blip, voice);
    voice.loop = true;
    voice.volume = 0.5f;
    mixer.start(1, blip, voice);
    Output output(6, 1);
    mixer.mixInto(output);
    // The first sample is 1 already there, plus 100, plus half of 100. In the third frame the
    // first voice has ended and the looping one starts again, giving 1 + 50.
    EXPECT_EQ(output, (Output{151, 301, 451, 601, 51, 101}));

    voice.paused = true;
    mixer.adjust(1, voice);
    mixer.start(2, std::make_shared<const Samples>(Samples{{30000, -30000}, 2}), {});
    output = {30000, -30000, 0, 0};
    mixer.mixInto(output);
    // The sum of 60000 is beyond 16 bits and would wrap to -5536. The bound leaves room for a
    // limiter that stops short of the maximum.
    EXPECT_GT(output[0], 32000);
    EXPECT_LT(output[1], -32000);
    EXPECT_EQ(output[2], 0);
}

class GameEffects : public EngineFixture {};

TEST_F(GameEffects, AreKeptInTheirOwnChannelsWholeAtTheDevicesRate) {
    SampleCache cache;
    for (const auto& [file, channels] : {std::pair{"boing.ogg", 1}, {"win.ogg", 2}}) {
        const std::string path = (EngineFixture::assetFolder() / "sfx_ogg" / file).string();
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        const auto samples = cache.get(path);
        EXPECT_EQ(samples->channels, channels) << file;
        EXPECT_EQ(samples->values.size(), samples->frames() * channels) << file;
        // The frames are counted at the cache's rate, so a file decoded at another rate or cut
        // short would miss the length in its headers.
        EXPECT_NEAR(static_cast<double>(samples->frames()) / SampleCache::sampleRate, soundLength(bytes.str(), file),
                    0.01)
            << file;
    }
}

TEST(EffectMixer, GivesAMonoEffectToBothSidesFromItsTime) {
    using Samples = SampleCache::Samples;
    using Output = std::vector<std::int16_t>;
    const auto tick = std::make_shared<const Samples>(Samples{{10, 20, 30}, 1});
    EffectMixer mixer;
    Voice voice;
    voice.loop = true;
    voice.time = 1.5 / SampleCache::sampleRate; // from the second frame
    mixer.start(0, tick, voice);
    Output output(8, 0);
    mixer.mixInto(output);
    // A time of 1.5 frames is rounded down to frame 1, so the loop gives 20, 30, 10, 20, each
    // written to both sides.
    EXPECT_EQ(output, (Output{20, 20, 30, 30, 10, 10, 20, 20}));

    voice.loop = false;
    voice.time = 0;
    mixer.start(0, tick, voice);
    output.assign(8, 0);
    mixer.mixInto(output);
    EXPECT_EQ(output, (Output{10, 10, 20, 20, 30, 30, 0, 0}));
}

} // namespace
} // namespace torvane
