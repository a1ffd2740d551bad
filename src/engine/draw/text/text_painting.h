#pragma once

#include "engine/draw/text/text_layout.h"

namespace engine {

// The shadow, the outline and then the letters. The colour stands in for the style's.
void PaintText(const TextLayout& layout, const TextStyle& style, Color color, Painter& painter);

}  // namespace engine
