/*
 * Turns an instrument's name, a pitch and a length into samples. PlayNote handles three names
 * itself and looks up the rest in a table of struck instruments, which Strike plays as sums of
 * fading sines. The voices hand Render a function of time, and Render samples it and fades both
 * ends, so that notes can be added together without clicks. The noise starts from a fixed seed, so
 * the same note gives the same samples.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Anything higher is only harsh.
constexpr double kHighestPartial = 11000;

struct Partial {
    double ratio;
    double gain;
    // Seconds in which it falls to 1/e.
    double decay;
};

struct Struck {
    double attack;
    // The first rings longest.
    std::vector<Partial> partials;
};

const std::map<std::string, Struck>& StruckInstruments() {
    static const std::map<std::string, Struck> instruments{
        {"wood", {0.002, {{1, 1, 0.03}, {2.57, 0.25, 0.012}, {4.2, 0.08, 0.006}}}},
        {"tick", {0.003, {{1, 1, 0.06}, {4, 0.16, 0.015}}}},
        {"marimba", {0.003, {{1, 1, 0.2}, {4, 0.22, 0.045}, {9.9, 0.04, 0.012}}}},
        {"kalimba", {0.005, {{1, 1, 0.55}, {2, 0.12, 0.25}, {3, 0.05, 0.12}, {5.9, 0.04, 0.03}}}},
        {"celesta", {0.003, {{1, 1, 0.6}, {2, 0.22, 0.3}, {4, 0.1, 0.12}}}},
        {"bell", {0.002, {{1, 1, 0.45}, {1.003, 0.3, 0.4}, {2.76, 0.2, 0.15}, {5.4, 0.07, 0.05}}}},
        {"coin", {0.0015, {{1, 1, 0.09}, {2.32, 0.35, 0.05}, {4.25, 0.14, 0.025}}}},
        {"bass", {0.012, {{1, 1, 0.7}, {2, 0.35, 0.35}, {3, 0.1, 0.18}}}},
    };
    return instruments;
}

// Rises smoothly from 0 at the start to 1 after `length`.
double Ramp(double time, double length) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(time / length, 0.0, 1.0));
}

template <class Wave>
Samples Render(double seconds, double attack, double release, Wave wave) {
    Samples samples(std::size_t(seconds * kSampleRate));
    // The wave is called once per sample and in order of time. TunedNoise needs this, since each
    // call moves it on by one sample.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / kSampleRate;
        samples[i] = float(wave(time) * Ramp(time, attack) * Ramp(seconds - time, release));
    }
    return samples;
}

Samples Strike(const Struck& instrument, double hertz) {
    // The first partial sets the length, so it must exist and outlast the others: wood, with 0.03,
    // sounds for 0.18 seconds and fades over the last 0.03.
    const double ring = instrument.partials.front().decay;
    return Render(ring * 6, instrument.attack, ring, [&](double time) {
        double sum = 0;
        // The marimba's partial at 9.9 sounds for a note of 880 hertz, at 8712, but not for one of
        // 1200, where it would be 11880. After 12 decays a partial is down to about 0.000006 and
        // is no longer computed.
        for (const auto& [ratio, gain, decay] : instrument.partials)
            if (hertz * ratio < kHighestPartial && time < decay * 12)
                sum += gain * std::exp(-time / decay) * std::sin(kTurn * hertz * ratio * time);
        return sum;
    });
}

// A soft held tone that melts into the next one.
Samples Pad(double hertz, double seconds) {
    // A note of 1 second sounds for 1.4: it rises over 0.4 and falls over the last 0.6, so a note
    // that starts at 1 swells while this one fades.
    const double swell = seconds * 0.4;
    return Render(seconds + swell, swell, swell * 1.5, [&](double time) {
        const double phase = kTurn * hertz * time;
        return 0.6 * std::sin(phase) + 0.25 * std::sin(phase * 1.003) + 0.12 * std::sin(phase * 1.998);
    });
}

// Noise, rung through a resonance whose pitch may move.
class TunedNoise {
public:
    explicit TunedNoise(double damping) : damping(damping) {}

    double Next(double hertz) {
        const double step = 2 * std::sin(std::numbers::pi * hertz / kSampleRate);
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        // The order matters: low takes the old band, then band takes the new low. Both carry over
        // to the next call, which makes the noise ring, and longer the smaller the damping is.
        low += step * band;
        band += step * (white - low - damping * band);
        return band;
    }

private:
    std::minstd_rand random;
    double damping;
    double low = 0;
    double band = 0;
};

// A gust that climbs two octaves from the note.
Samples Wind(double hertz, double seconds) {
    TunedNoise noise(0.3);
    // The rise and the fall fill the whole length, with no level stretch between them. The factor
    // goes from 1 to 4, so 440 hertz ends near 1760.
    return Render(seconds, seconds * 0.55, seconds * 0.45,
                  [&](double time) { return noise.Next(hertz * std::exp2(2 * time / seconds)); });
}

Samples SleighBells(double hertz) {
    TunedNoise low(0.02), high(0.02);
    return Render(0.3, 0.012, 0.1, [&](double time) {
        return 0.2 * (low.Next(hertz) + high.Next(hertz * 1.5)) * std::exp(-time / 0.06);
    });
}

}  // namespace

Samples PlayNote(const std::string& instrument, double hertz, double seconds) {
    if (instrument == "pad") return Pad(hertz, seconds);
    if (instrument == "wind") return Wind(hertz, seconds);
    if (instrument == "sleigh") return SleighBells(hertz);
    const auto struck = StruckInstruments().find(instrument);
    if (struck == StruckInstruments().end()) throw std::runtime_error("no instrument '" + instrument + "'");
    return Strike(struck->second, hertz);
}

}  // namespace sound
