#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A fuzz target: one decoder of outside bytes, with the promises that it keeps for any input. libFuzzer calls it for
// each input it makes up, and the replay program for each input of a corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Sound inputs made by the game's own encoders, from which fuzzing starts. Each target defines it.
std::vector<std::string> Seeds();

// Reports a broken promise and aborts, so that libFuzzer keeps the input and a replay fails.
[[noreturn]] void Fail(std::string_view promise);
inline void Check(bool kept, std::string_view promise) {
    if (!kept) Fail(promise);
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The first byte picks one of `count` decoders, and the rest is what it reads.
struct Choice {
    size_t decoder;
    std::string_view input;
};
inline Choice Choose(const uint8_t* data, size_t size, size_t count) {
    if (size == 0) return {0, {}};
    return {data[0] % count, Text(data + 1, size - 1)};
}
inline std::string Chosen(size_t decoder, std::string_view input) {
    return static_cast<char>(decoder) + std::string(input);
}

}  // namespace fuzz
