/*
 * Walks the chunks of a RIFF file to find its format and where its samples lie, without loading
 * them. ReadSamples opens the path again later and relies on the offset and length found by Open,
 * so the file must not change in between.
 */
#include "engine/audio/wave_file.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

constexpr uint32_t kPlainSamples = 1;

// A short read leaves the remaining bytes zero and the stream failed, which ends the chunk loop in
// Open.
std::string ReadAt(std::istream& file, size_t offset, size_t count) {
    std::string bytes(count, '\0');
    file.seekg(offset).read(bytes.data(), count);
    return bytes;
}

// The lowest byte comes first: 44 AC 00 00 in hex gives 0xAC44, or 44100. The unsigned byte type
// keeps values from 0x80 up from being sign-extended.
uint32_t NumberAt(std::istream& file, size_t offset, size_t width) {
    uint32_t number = 0;
    for (int shift = 0; const uint8_t byte : ReadAt(file, offset, width)) number |= uint32_t{byte} << 8 * shift++;
    return number;
}

bool IsPlayable(const WaveFile& wave) {
    return (wave.channels == 1 || wave.channels == 2) && (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) &&
           wave.sampleRate > 0;
}

}  // namespace

std::optional<WaveFile> WaveFile::Open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const size_t fileSize = file.tellg();
    if (ReadAt(file, 0, 4) != "RIFF" || ReadAt(file, 8, 4) != "WAVE") return std::nullopt;

    WaveFile wave{.path = path};
    // Chunks are taken in file order, so data that comes before a playable format is skipped like
    // an unknown chunk.
    for (size_t chunk = 12; file && chunk + 8 <= fileSize;) {
        const std::string kind = ReadAt(file, chunk, 4);
        const size_t size = NumberAt(file, chunk + 4, 4);
        const size_t content = chunk + 8;
        if (kind == "fmt " && NumberAt(file, content, 2) == kPlainSamples) {
            wave.channels = NumberAt(file, content + 2, 2);
            wave.sampleRate = NumberAt(file, content + 4, 4);
            wave.bitsPerSample = NumberAt(file, content + 14, 2);
        } else if (kind == "data" && IsPlayable(wave)) {
            wave.samplesAt = content;
            // Cut to what the file really holds, then to whole frames: 1003 bytes of 16-bit
            // stereo, at 4 a frame, become 1000.
            wave.sampleBytes = std::min(size, fileSize - content) / wave.FrameBytes() * wave.FrameBytes();
            return wave;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        chunk = content + size + size % 2;
    }
    return std::nullopt;
}

std::string WaveFile::ReadSamples() const {
    std::ifstream file(path, std::ios::binary);
    return ReadAt(file, samplesAt, sampleBytes);
}

}  // namespace engine
