#pragma once

#include <string>

#include "engine/base/random.h"

namespace BasicTypeExtension {

// In place, with the game's shared random stream.
template <class List>
void Shuffle(List& ts) {
    Random::Source().Shuffle(ts);
}

// Gives up the text's memory too.
inline void Clear(std::string& text) { std::string().swap(text); }

}  // namespace BasicTypeExtension
