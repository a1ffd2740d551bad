#pragma once

#include <optional>

#include "ui/widgets/text_wrap.h"

// A number on a label that runs up or down to a new value instead of jumping.
class Counter final : public Component {
public:
    // What the label does meanwhile.
    enum class TYPE { NORMAL, SCALE, FLASH };

    // Shows 0.
    void Init();
    void Set(int count, bool isAnimate);
    void Add(int count);
    void StartCountAnimation();

    // The number shown, and the one that it is running to.
    int Value() const { return txcurrentCount ? txcurrentCount->Value() : 0; }
    int CurrentCount() const { return currentCount; }
    SceneObject* CountText() const;

    Handle<Label> fontText;
    TYPE animationType = TYPE::NORMAL;
    float inAniDuration = 0.3f;
    Ease inAniEaseType = Ease::InQuad;
    float outAniDuration = 0.2f;
    Ease outAniEaseType = Ease::InQuad;

private:
    Sequence AnimateLabel(SceneObject& label);
    void StepTowardsCount();
    void Show(int number);

    std::optional<TextWrap<int>> txcurrentCount;
    int currentCount = 0;
    Sequence seq;
};
