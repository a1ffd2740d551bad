/*
 * Turns a score into finished samples in a fixed order: add up the notes, add the room, close the
 * end, set the volume. The room comes before the end so that its echoes are wrapped or trimmed
 * too. The volume comes last because the earlier steps change the peak.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr std::size_t kRoomTail = 3 * kSampleRate;
// An effect is over once it has fallen this far below its peak.
constexpr float kInaudible = 0.004f;

Samples PlayNotes(const std::vector<Note>& notes) {
    Samples mix;
    for (const Note& note : notes) {
        const Samples tone = PlayNote(note.instrument, note.hertz, note.length);
        const auto start = std::size_t(note.start * kSampleRate);
        mix.resize(std::max(mix.size(), start + tone.size()));
        for (std::size_t i = 0; i < tone.size(); ++i) mix[start + i] += float(note.gain) * tone[i];
    }
    return mix;
}

// Echoes that grow duller with every return.
void AddEchoes(const Samples& dry, std::size_t delay, float gain, Samples& wet) {
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The slot holds what was written one delay ago, so it must be read before it is replaced.
        // A delay of 1327 samples is about 30 milliseconds, and the factor 0.8 below makes the
        // returns die away.
        float& slot = line[i % delay];
        wet[i] += gain * slot;
        dulled += 0.55f * (slot - dulled);
        slot = dry[i] + 0.8f * dulled;
    }
}

// Smears echoes into a wash without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        // Stored first, because the output uses the new value. A single 1 comes out as -0.5 at
        // once, 0.75 after one delay and 0.375 after two.
        line[i % delay] = samples[i] + 0.5f * delayed;
        samples[i] = delayed - 0.5f * line[i % delay];
    }
}

void AddRoom(Samples& samples, float amount) {
    samples.resize(samples.size() + kRoomTail);
    Samples wet(samples.size());
    // No two delays share a factor, so the echoes of one sound seldom fall together.
    for (const std::size_t delay : {1327, 1523, 1693, 1871, 2053, 2251}) AddEchoes(samples, delay, amount / 4, wet);
    for (const std::size_t delay : {557, 347, 113}) Diffuse(wet, delay);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i];
}

float PeakOf(const Samples& samples) {
    // The projection only ranks the samples; max returns the sample itself, which may be -0.8,
    // hence the outer abs.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

void WrapAround(Samples& samples, std::size_t length) {
    // The remainder lets a long tail go round more than once: in a loop of 2 seconds, what sounds
    // at 5 is added at 1.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    const float floor = PeakOf(samples) * kInaudible;
    while (std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t fade = samples.size() / 5;
    // Counts from the end, so the last sample is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

}  // namespace

Samples Mix(const Score& score) {
    Samples samples = PlayNotes(score.notes);
    AddRoom(samples, float(score.room));
    if (score.loopLength)
        WrapAround(samples, std::size_t(*score.loopLength * kSampleRate));
    else
        TrimTail(samples);

    const float gain = float(score.peak) / PeakOf(samples);
    for (float& sample : samples) sample *= gain;
    return samples;
}

}  // namespace sound
