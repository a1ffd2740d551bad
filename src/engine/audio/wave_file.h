#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A .wav file of plain samples: mono or stereo, 8 or 16 bits.
struct WaveFile {
    // Reads only the header. Empty for any other kind of file.
    static std::optional<WaveFile> Open(const std::filesystem::path& path);

    float Seconds() const { return static_cast<float>(sampleBytes / FrameBytes()) / sampleRate; }
    size_t FrameBytes() const { return channels * bitsPerSample / 8; }
    std::string ReadSamples() const;

    std::filesystem::path path;
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    size_t samplesAt = 0;
    size_t sampleBytes = 0;
};

}  // namespace engine
