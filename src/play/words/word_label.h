#pragma once

#include <optional>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

// A whole word in the list, and the line that strikes it through once it is found.
class WordLabel final : public Component {
public:
    // Unfound and at rest.
    void Init(const std::string& word, float fontSize);
    // With the ends of the line.
    float Width() const;

    void StrikeThrough(Color color, bool isImmediately);
    // Takes the colour of a found word.
    Tween AnimateCheck();
    // Rises and fades, and ends at rest again in the colour of a found word. It rises with the usual ease unless told
    // another.
    Sequence AnimateFadeOut(std::optional<Ease> riseEase = {});

    Handle<Label> text;
    Handle<Sprite> strike;
};
