// make-sound SCORE WAV: synthesises one clip as 16-bit mono PCM.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "mix.h"

namespace {

void WriteWav(const sound::Samples& samples, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char(value >> 8 * i));
    };
    // The 36 bytes between the size field and the samples are 4 for WAVE, 8 + 16 for the format
    // and 8 for the head of the data.
    constexpr int formatSize = 16, pcm = 1, channels = 1, sampleSize = 2, headerAfterSize = 36;
    const auto dataSize = std::uint32_t(samples.size() * sampleSize);

    out << "RIFF";
    put(headerAfterSize + dataSize, 4);
    out << "WAVEfmt ";
    put(formatSize, 4);
    put(pcm, 2);
    put(channels, 2);
    put(sound::kSampleRate, 4);
    put(sound::kSampleRate * sampleSize, 4);
    put(sampleSize, 2);
    put(sampleSize * 8, 2);
    out << "data";
    put(dataSize, 4);
    // Without the clamp, 1.5 would become about 49150 and wrap to a negative sample. Negative
    // values keep their low two bytes: -1 gives -32767, stored as 01 80.
    for (const float sample : samples) put(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), sampleSize);
    // A failure to open or write stays set in the stream, so one test at the end is enough.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-sound SCORE WAV\n";
        return 2;
    }
    try {
        std::ifstream score(argv[1]);
        // Reading and mixing come before WriteWav, so a bad score leaves an old WAV as it was. A
        // score that cannot be opened reads as empty and ends in "no notes".
        WriteWav(sound::Mix(sound::ReadScore(score)), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "make-sound: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
