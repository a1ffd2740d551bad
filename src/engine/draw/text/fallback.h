#pragma once

#include "engine/draw/text/face.h"

namespace engine {

enum class Presentation { Text, Emoji };

// From the face if it can, else from the system's fonts, which are only looked at once a character needs them. Where
// none has it, the face's sign for a missing character.
Glyph FindGlyph(Face& face, char32_t character, Presentation presentation);

}  // namespace engine
