/*
 * Reads WAV resources as raw 16-bit samples and holds them to limits of loudness, smooth edges and
 * looping. SamplesOf drops the header and PeakOf finds the largest swing in a stretch, which must
 * not be empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/io/resources.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr std::size_t kHeaderSize = 44;

std::vector<int16_t> SamplesOf(const std::string& resource) {
    const std::string wav = Resources::Require(resource);
    std::vector<int16_t> samples((wav.size() - kHeaderSize) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderSize, samples.size() * 2);
    return samples;
}

int PeakOf(std::span<const int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // Negated as an int, because 32768, the opposite of the lowest sample, does not fit into 16
    // bits.
    return std::max<int>(-low, high);
}

TEST(SoundClips, EffectsAreDistinctAudibleAndFreeOfClicksAndClipping) {
    std::set<std::vector<int16_t>> effects;
    for (const std::string& name : Resources::List("sounds")) {
        if (name.find("_bgm_") != std::string::npos) continue;
        const auto samples = SamplesOf(name);
        EXPECT_GT(PeakOf(samples), 6000) << name;
        EXPECT_LT(PeakOf(samples), 26000) << name;
        EXPECT_LT(PeakOf(std::span(samples).first(2)), 50) << name;
        EXPECT_LT(PeakOf(std::span(samples).last(50)), 50) << name;
        // Two identical clips take one place in the set, so a duplicate shows up as a count below
        // 17.
        effects.insert(samples);
    }
    EXPECT_EQ(effects.size(), 17u);
}

TEST(SoundClips, MusicIsQuietAndRunsThroughItsSeam) {
    for (const char* name : {"sounds/2_bgm_playscene.wav", "sounds/18_bgm_main_christmas.wav"}) {
        const auto samples = SamplesOf(name);
        EXPECT_GE(samples.size(), 30u * kSampleRate) << name;
        EXPECT_LT(PeakOf(samples), 10000) << name;
        // No gap of silence, and the wave carries on in the direction it was going.
        EXPECT_GT(PeakOf(std::span(samples).last(kSampleRate / 20)), 300) << name;
        // Extends the last two samples in a straight line: after 100 and 120 comes 140, so the
        // first sample may be 110 to 170.
        const int expectedNext = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_NEAR(samples.front(), expectedNext, 30) << name;
    }
}

}  // namespace
