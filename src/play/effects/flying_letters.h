#pragma once

#include "data/levels/keyword.h"
#include "engine/draw/sprite.h"
#include "play/board/letter.h"
#include "play/effects/play_effect.h"

// A glowing copy of a tile's letter.
class FlyingLetter : public PlayEffect {
public:
    Handle<Label> label;
    Handle<Sprite> backGlow;

protected:
    void Imitate(const Letter& letter);
};

// Flies from the board into the slot of a hidden word that it uncovers.
class FindHiddenLetterEffect final : public FlyingLetter {
public:
    static constexpr char kTemplate[] = "FindHiddenLetterEffect";

    static FindHiddenLetterEffect& Create(const Letter& letter, Data::HiddenLetter data, SceneObject& parent);
    // Calls back after 1.2 seconds.
    Sequence Play(Vec3 from, Vec3 to, float toSize, std::function<void(Data::HiddenLetter)> onComplete);
    void Release() override;

    Handle<SceneObject> trailEffect, arriveEffect;
    EaseCurve fontSizeToZeroCurve;

private:
    Data::HiddenLetter hiddenLetterData;
};

// Swoops from the board through one point to another, such as the word book.
class CollectExWordLetterEffect final : public FlyingLetter {
public:
    static constexpr char kTemplate[] = "CollectExWordLetterEffect";

    static CollectExWordLetterEffect& Create(const Letter& letter, SceneObject& parent);
    // The shake plays when the letter arrives; with an end scale, the letter takes that just before.
    Sequence Play(Vec3 first, Vec3 second, float delay, Tween bookShakeSeq, std::optional<float> endScale = {});
};
