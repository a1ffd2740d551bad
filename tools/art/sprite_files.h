// The sprites as the engine reads them: a file of pixels for each, and one index.
#pragma once

#include <filesystem>
#include <vector>

#include "sources.h"

namespace art {

// NAME.pixels, and for a picture that fills the window also NAME.half.pixels.
void WritePixels(const Sprite& sprite, const std::filesystem::path& folder);
void WriteIndex(const std::vector<Sprite>& sprites, const std::filesystem::path& folder);

}  // namespace art
