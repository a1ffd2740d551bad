/*
 * Declares two pooled effects that are used in the same way: Create, then Play once. After Play
 * the effect returns itself, so a caller shouldn't keep the reference.
 */
#pragma once

#include <array>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "play/effects/play_effect.h"

// A compliment that pops up above the board.
class PraiseEffect final : public PlayEffect {
public:
    static constexpr char kTemplate[] = "PraiseEffect";
    // Create draws by the array's size, so a new name joins in by itself. The list can't be empty,
    // because the template takes the first.
    static constexpr std::array praiseNames{"praise_nicefind", "praise_spectacular", "praise_fabulous",
                                            "praise_nicework", "praise_welldone",    "praise_goodeyes",
                                            "praise_great",    "praise_waytogo"};

    static PraiseEffect& Create(SceneObject& parent);
    void Play();

    Handle<Sprite> image;
};

// The found word, rising from the board and fading.
class MarkingSuccessFeedbackEffect final : public PlayEffect {
public:
    static constexpr char kTemplate[] = "MarkingSuccessFeedbackEffect";

    static MarkingSuccessFeedbackEffect& Create(std::string keyword, Color color, SceneObject& parent);
    void Play();

    Handle<Label> label;
};
