/*
 * Plays clips through the KSSoundHelper functions and checks the channels, volumes, fades and
 * pitch that result. Each channel is an AudioSource in the scene, so counting or reading those
 * sources shows what the sound system did. Fades need time, so the tests run the frames for part
 * of one or beyond its end.
 */
#include <gtest/gtest.h>

#include "device/base/journal.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "modules/sound/ks_sound.h"
#include "modules/sound/ks_sound_helper.h"
#include "support/frames.h"

namespace {

using namespace KSSoundHelper;

int ChannelCount() { return static_cast<int>(SceneObject::FindAll<AudioSource>().size()); }

TEST(Sound, EveryShippedClipPlays) {
    const auto files = Resources::List("sounds");
    // With an empty list the loop below would pass without testing anything.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        Play(file.stem().string());
        EXPECT_TRUE(IsPlaying(file.stem().string())) << file;
    }
}

TEST(Sound, ChannelsGrowOnDemandUpToALimit) {
    for (int i = 0; i < 3; ++i) Play(Clips::kButtonTap);
    test::RunFor(3);
    Play(Clips::kButtonTap);
    PlayOnce(Clips::kButtonTap);
    // Three overlapping taps need three channels. After three seconds they have finished, so the
    // next two plays reuse them.
    EXPECT_EQ(ChannelCount(), 3);

    SetMaxChannelForClip(Clips::kGetCoin, 1);
    Play(Clips::kGetCoin);
    Play(Clips::kGetCoin);
    EXPECT_EQ(test::Logged("ChannelCount(1) for clip[8_get_coin] exceeded. skipping.."), 1);
}

TEST(Sound, ObeysTheStoredSwitchesAndVolumes) {
    // A stored 2 does not count as switched on; SetEnableSFX(true) writes 1. A muted effect does
    // not even create a channel.
    Prefs::SetInt("Sound.enableSFX", 2);
    Prefs::SetFloat("Sound.volumeSFX", 0.5f);
    Play(Clips::kButtonTap);
    EXPECT_EQ(ChannelCount(), 0);

    SetEnableSFX(true);
    Play(Clips::kButtonTap, 0.5f);
    SetVolumeMaster(0.5f);
    // The stored volume, the one given to Play and the master multiply: 0.5 * 0.5 * 0.5 = 0.125.
    // The master was changed after the start, so it also reaches voices already playing.
    EXPECT_FLOAT_EQ(SceneObject::FindAll<AudioSource>().at(0)->voice.Volume(), 0.125f);
    EXPECT_EQ(Prefs::GetInt("Sound.enableSFX"), 1);
}

TEST(Sound, MusicFadesOutBeforeTheNextBegins) {
    PlayBGM(Clips::kMusic);
    // Asking for the music that is already playing must not open a second channel.
    PlayBGM(Clips::kMusic);
    test::RunFor(2);
    EXPECT_EQ(ChannelCount(), 1);

    PlayBGM(Clips::kChristmasMusic);
    test::RunFor(0.3f);
    // At 0.3 seconds the old piece is still fading and the new one has to wait; at 1.5 seconds the
    // change is complete.
    EXPECT_TRUE(IsPlaying(Clips::kMusic) && !IsPlaying(Clips::kChristmasMusic));
    test::RunFor(1.2f);
    EXPECT_TRUE(!IsPlaying(Clips::kMusic) && IsPlaying(Clips::kChristmasMusic));
    EXPECT_FLOAT_EQ(KSSound::Instance().VolumeOfBGM(), 1);

    SetEnableBGM(false);
    test::RunFor(0.6f);
    EXPECT_FALSE(KSSound::Instance().IsPlayingBGM());
}

TEST(Sound, MusicStartedDuringItsFadeOutSurvivesTheFade) {
    PlayBGM(Clips::kMusic);
    StopBGM();
    test::RunFor(0.2f);
    // Restarting in the middle of the fade has to cancel the stop waiting at its end, or the music
    // would fall silent shortly afterwards.
    PlayBGM(Clips::kMusic);
    test::RunFor(1);
    EXPECT_FLOAT_EQ(KSSound::Instance().VolumeOfBGM(), 1);
    EXPECT_TRUE(IsPlaying(Clips::kMusic));
}

TEST(Sound, PitchGlidesUnlessItIsSetAtOnce) {
    Play(Clips::kLevelClear, /*loop=*/true);
    const Voice& voice = SceneObject::FindAll<AudioSource>().at(0)->voice;
    KSSound::Instance().SetPitch(Clips::kLevelClear, 2);
    test::RunFor(0.2f);
    EXPECT_GT(voice.Pitch(), 1);
    EXPECT_LT(voice.Pitch(), 2);

    // Setting the pitch at once must also end the glide towards 2, which would otherwise overwrite
    // 0.5 during the next second.
    KSSound::Instance().SetPitch(Clips::kLevelClear, 0.5f, /*useFade=*/false);
    test::RunFor(1);
    EXPECT_EQ(voice.Pitch(), 0.5f);
}

TEST(Sound, HapticsObeyTheirSwitch) {
    Vibrate(20, Vibration::IOSVibrationType::LIGHT);
    SetEnableHaptic(false);
    Vibrate(30, Vibration::IOSVibrationType::LIGHT);
    // The journal's last entry is still the first call, so the 30 never reached the device.
    EXPECT_EQ(device::Journal::Last("vibrator.vibrate").value().arguments.at(0), "20");
}

}  // namespace
