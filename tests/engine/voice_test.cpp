/*
 * Plays a generated wave file and checks when a voice falls silent as frames pass. The clip lasts
 * exactly one second, so the time left follows from the seconds already played, the pitch and the
 * pauses.
 */
#include "engine/audio/voice.h"

#include <gtest/gtest.h>

#include "engine/loop/application.h"
#include "support/frames.h"

namespace {

// One second: 8,000 mono samples of 16 bits, behind a chunk of odd length.
std::string OneSecondWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain C string would end.
    return "RIFF\0\0\0\0WAVE"
           "fmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"
           "LIST\1\0\0\0?\0"
           "data\x80\x3e\0\0"s +
           std::string(16000, '\0');
}

const SoundClip& Beep() {
    test::PutResource("sounds/beep.wav", OneSecondWave());
    return *SoundClip::Find("beep");
}

// Brackets the end within 0.05 seconds on either side.
void ExpectToEndAfter(const Voice& voice, float seconds) {
    test::RunFor(seconds - 0.05f);
    EXPECT_TRUE(voice.IsPlaying());
    test::RunFor(0.1f);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(SoundClip, KnowsItsLengthAndRefusesOtherFiles) {
    EXPECT_EQ(Beep().Seconds(), 1);
    // 8000 of the 16000 data bytes are missing, so the length follows the bytes present, not the
    // header.
    test::PutResource("sounds/short.wav", OneSecondWave().substr(0, OneSecondWave().size() - 8000));
    test::PutResource("sounds/torn.wav", OneSecondWave().substr(0, 30));
    EXPECT_EQ(SoundClip::Find("short")->Seconds(), 0.5f);
    EXPECT_EQ(SoundClip::Find("torn"), nullptr);
    EXPECT_EQ(SoundClip::Find("absent"), nullptr);
}

TEST(Voice, KeepsTimeThroughPitchAndLoops) {
    Voice voice;
    voice.Play(Beep());
    test::RunFor(0.5f);
    voice.SetPitch(2);
    ExpectToEndAfter(voice, 0.25f);

    voice.SetLooping(true);
    voice.Play(Beep());
    // The pitch is still 2: 2.25 seconds play 4.5 rounds, and the half round left takes 0.25
    // seconds.
    test::RunFor(2.25f);
    voice.SetLooping(false);
    ExpectToEndAfter(voice, 0.25f);
}

TEST(Voice, RestsWhileItOrTheApplicationIsPaused) {
    Voice voice;
    voice.Play(Beep());
    test::RunFor(0.5f);
    voice.Pause();
    test::RunFor(2);
    EXPECT_FALSE(voice.IsPlaying());
    voice.Resume();
    Application::ReportPause(true);
    test::RunFor(2);
    Application::ReportPause(false);
    ExpectToEndAfter(voice, 0.5f);
}

}  // namespace
